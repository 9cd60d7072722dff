/*
 * Gives a type's own reader a view of one content node, passing questions to the node and typed
 * reading to the Reader. It holds bare pointers to both, so neither may go before it. Wrong kinds
 * are reported by the node's own checked accessors, and a null member counts as not written.
 */
#include "engine/content/content_value.h"

#include "engine/content/reader.h"

namespace engine {

using Kind = content::Node::Kind;

bool ContentValue::IsText() const {
    return node->kind == Kind::Text;
}

bool ContentValue::IsNumber() const {
    return node->kind == Kind::Number;
}

bool ContentValue::IsList() const {
    return node->kind == Kind::List;
}

bool ContentValue::IsObject() const {
    return node->kind == Kind::Object;
}

const std::string& ContentValue::Text() const {
    return node->Text();
}

std::vector<ContentValue> ContentValue::Items() const {
    std::vector<ContentValue> items;
    // This call also checks the kind, so the loop can then use the bare `items`.
    items.reserve(node->Items().size());
    for (const content::NodePtr& item : node->items) items.emplace_back(*reader, *item);
    return items;
}

std::vector<ContentValue::Member> ContentValue::Members() const {
    std::vector<Member> members;
    for (const auto& [key, value] : node->Members()) {
        // Leaves out nulls, as Find does, so that both agree on which members there are.
        if (value->kind != Kind::Null) members.push_back({key, ContentValue(*reader, *value)});
    }
    return members;
}

std::optional<ContentValue> ContentValue::Find(std::string_view key) const {
    // Expect throws for a value that is no object, so an empty result means the key is absent or
    // null.
    const content::NodePtr found = node->Expect(Kind::Object).Find(key);
    return found && found->kind != Kind::Null ? std::optional(ContentValue(*reader, *found)) : std::nullopt;
}

void ContentValue::Fail(std::string_view fault) const {
    node->Fail(fault);
}

void ContentValue::Read(void* target, const ValueType& type) const {
    reader->Read(*node, target, type);
}

void ContentValue::ReadFields(void* target, const TypeInfo& type, std::initializer_list<std::string_view> other) const {
    reader->ReadFields(*node, target, type, other);
}

}  // namespace engine
