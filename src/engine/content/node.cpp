/*
 * Implements the value tree that the content is parsed into, expanded and merged as. Trees share
 * their parts, so a change is made on a Clone or a derived node before it is handed out. The
 * source and line go along with such copies, which lets Fail name a place, and Hash gives a value
 * the identity by which others compare and store it.
 */
#include "engine/content/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/content/content_value.h"

namespace engine::content {
namespace {

std::string_view Described(Node::Kind kind) {
    // Indexed by the kind, so the order must follow Node::Kind.
    constexpr std::string_view kNames[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    return kNames[static_cast<int>(kind)];
}

// Rotating the old hash before the new value enters makes order count: [1, 2] and [2, 1] differ.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    hash = (std::rotl(hash, 23) ^ value) * 0x9E3779B97F4A7C15;
    hash = (hash ^ (hash >> 32)) * 0xD6E8FEB86659FD93;
    return hash ^ (hash >> 32);
}

}  // namespace

// Only the place is carried over; the flags start out false.
std::shared_ptr<Node> Node::Derive(Kind newKind) const {
    auto node = std::make_shared<Node>();
    node->kind = newKind;
    node->source = source;
    node->line = line;
    return node;
}

NodePtr Node::DeriveNumber(double value) const {
    auto node = Derive(Kind::Number);
    node->number = value;
    return node;
}

NodePtr Node::DeriveText(std::string value) const {
    auto node = Derive(Kind::Text);
    node->text = std::move(value);
    return node;
}

std::shared_ptr<Node> Node::Clone() const {
    auto node = std::make_shared<Node>(*this);
    // The copy is about to be changed, and an inherited hash would describe the old content.
    // Children stay shared.
    node->cachedHash = 0;
    return node;
}

// Null when the key is missing, and also for anything but an object, whose members are empty.
NodePtr Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : found->value;
}

void Node::Set(std::string_view key, NodePtr value) {
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end()) {
        members.push_back({std::string(key), std::move(value)});
    } else {
        // A replaced value keeps its position among the members, which Hash depends on.
        found->value = std::move(value);
    }
}

const Node& Node::Expect(Kind expected) const {
    if (kind == expected) return *this;
    Fail(fmt::format("expected {}, found {}", Described(expected),
                     kind == Kind::Text ? fmt::format("\"{}\"", text) : std::string(Described(kind))));
}

bool Node::IsTrue() const {
    // False for null, 0, false and an empty text, list or object. The text "false" is true.
    return number != 0 || !text.empty() || !items.empty() || !members.empty();
}

std::uint64_t Node::Hash() const {
    // 0 stands for not worked out yet, so the node must not change after the first call.
    if (cachedHash != 0) return cachedHash;
    const std::hash<std::string> hashText;
    std::uint64_t hash = Mixed(static_cast<std::uint64_t>(kind) + 1, std::bit_cast<std::uint64_t>(number));
    if (kind == Kind::Text) hash = Mixed(hash, hashText(text));
    // A path from the root means something else in each template.
    if (text.starts_with('/')) hash = Mixed(hash, reinterpret_cast<std::uintptr_t>(source));
    for (const NodePtr& item : items) hash = Mixed(hash, item->Hash());
    for (const auto& [key, value] : members) hash = Mixed(Mixed(hash, hashText(key)), value->Hash());
    return cachedHash = hash;
}

void Node::Fail(std::string_view fault) const {
    // Needs a source, which a node made by hand doesn't have until it is set.
    std::string message = fmt::format("{}:{}: {}", source->file, line, fault);
    std::ranges::replace(message, '\n', ' ');
    throw ContentError(message);
}

NodePtr WithSource(const Node& node, const Source& source) {
    auto moved = node.Clone();
    moved->source = &source;
    // The whole tree is copied, not shared, since the source belongs to each node and enters the
    // hash of texts that start with "/".
    for (NodePtr& item : moved->items) item = WithSource(*item, source);
    for (Node::Member& member : moved->members) member.value = WithSource(*member.value, source);
    return moved;
}

// Merging {"b": {"d": 3}} over {"a": 1, "b": {"c": 2}} gives {"a": 1, "b": {"c": 2, "d": 3}}.
// Lists are replaced whole, and the base itself is left alone.
NodePtr Merge(const NodePtr& base, const NodePtr& over) {
    if (!base || base->kind != Node::Kind::Object || over->kind != Node::Kind::Object) return over;
    auto merged = base->Clone();
    merged->source = over->source;
    merged->line = over->line;
    // As soon as one side defines the object in full, the result does too.
    merged->onlyChanges = base->onlyChanges && over->onlyChanges;
    merged->rootOf.insert(merged->rootOf.end(), over->rootOf.begin(), over->rootOf.end());
    // For a key that the base lacks, Find returns null and the inner Merge hands back the new
    // value as it is.
    for (const auto& [key, value] : over->members) merged->Set(key, Merge(base->Find(key), value));
    return merged;
}

bool IsKeyword(std::string_view key) {
    return key == "like" || key == "with" || key == "params" || key == "let" || key == "if" || key == "repeat";
}

}  // namespace engine::content
