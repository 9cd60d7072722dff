/*
 * Turns JSON text into a tree of nodes. The library's parser pulls characters through a Cursor and
 * calls a TreeBuilder for each value, key and bracket. Containers still being read wait on a
 * stack; each finished node goes into the one on top, or becomes the root when the stack is empty.
 * Cursor and builder share lastRead, from which a node gets its line number.
 */
#include <nlohmann/json.hpp>

#include "engine/content/node.h"

namespace engine::content {
namespace {

constexpr std::size_t kDeepestNesting = 200;

/// Walks the text for the parser, and lets the builder see how far that has got.
struct Cursor {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *at; }
    // Copies of a cursor all write to one shared place. What they store is the address of the
    // character just passed, not of the next one.
    Cursor& operator++() {
        *lastRead = at++;
        return *this;
    }
    bool operator==(const Cursor& other) const { return at == other.at; }

    const char* at;
    const char** lastRead;
};

bool HasPlaceholder(std::string_view text) {
    return text.starts_with('=') || text.find('$') != std::string_view::npos;
}

/// Receives the parser's events; their names are the JSON library's.
class TreeBuilder {
public:
    using Json = nlohmann::json;

    TreeBuilder(const char* start, const Source& written) : lastRead(start), counted(start), source(written) {}

    bool null() { return Finish(Begin(Node::Kind::Null)); }
    bool boolean(bool value) { return Scalar(Node::Kind::Bool, value); }
    bool number_integer(Json::number_integer_t value) { return Scalar(Node::Kind::Number, static_cast<double>(value)); }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Scalar(Node::Kind::Number, static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Scalar(Node::Kind::Number, value); }
    bool binary(Json::binary_t&) { return false; }
    bool string(std::string& value) {
        auto node = Begin(Node::Kind::Text);
        node->needsExpanding = HasPlaceholder(value);
        node->text = value;
        return Finish(std::move(node));
    }

    bool start_object(std::size_t) { return Open(Node::Kind::Object); }
    bool start_array(std::size_t) { return Open(Node::Kind::List); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        Node& object = *open.back();
        if (object.Find(name)) Begin(Node::Kind::Null)->Fail("\"" + name + "\" is given twice");
        object.needsExpanding |= IsKeyword(name) || name == "all" || name.find_first_of("$/") != std::string::npos;
        // The value stays null until Finish fills the last member. That is still this one when the
        // value is a container, which has left the stack by then.
        object.members.push_back({name, nullptr});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        const std::string_view what = error.what();
        // The library puts its own code and position before " - "; only the reason after it is
        // kept, as the node brings its own line.
        const std::size_t reason = what.find(" - ");
        Begin(Node::Kind::Null)->Fail("not JSON: " + std::string(reason == what.npos ? what : what.substr(reason + 3)));
    }

    const char* lastRead;
    NodePtr root;

private:
    std::shared_ptr<Node> Begin(Node::Kind kind) {
        // Counts only the newlines passed since the last node, so the text is scanned once in all.
        // The character at lastRead is left out: a number ends only when the character after it is
        // read, and if that is a newline, it must not move the number to the next line.
        line += static_cast<int>(std::count(std::exchange(counted, lastRead), lastRead, '\n'));
        auto node = std::make_shared<Node>();
        node->kind = kind;
        // Only the address is kept, so the source has to outlive the tree.
        node->source = &source;
        node->line = line;
        return node;
    }

    bool Scalar(Node::Kind kind, double value) {
        auto node = Begin(kind);
        node->number = value;
        return Finish(std::move(node));
    }

    bool Open(Node::Kind kind) {
        open.push_back(Begin(kind));
        // 200 open containers pass, the 201st fails.
        if (open.size() > kDeepestNesting) open.back()->Fail("nested too deeply");
        return true;
    }

    bool Close() {
        // Off the stack before Finish, which would otherwise put the node into itself.
        std::shared_ptr<Node> node = std::move(open.back());
        open.pop_back();
        // Parsed content stays for the whole run, and so would any room to grow.
        node->items.shrink_to_fit();
        node->members.shrink_to_fit();
        return Finish(std::move(node));
    }

    bool Finish(NodePtr node) {
        if (open.empty()) {
            root = std::move(node);
            return true;
        }
        Node& container = *open.back();
        // The flag climbs outward: in {"a": ["$x"]} the text marks the list, and the list marks
        // the object.
        container.needsExpanding |= node->needsExpanding;
        if (container.kind == Node::Kind::List) {
            container.items.push_back(std::move(node));
        } else {
            container.members.back().value = std::move(node);
        }
        return true;
    }

    const char* counted;
    int line = 1;
    const Source& source;
    std::vector<std::shared_ptr<Node>> open;
};

}  // namespace

NodePtr Parse(std::string_view json, const Source& source) {
    TreeBuilder builder(json.data(), source);
    nlohmann::json::sax_parse(Cursor{json.data(), &builder.lastRead}, Cursor{json.data() + json.size(), nullptr},
                              &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return builder.root;
}

}  // namespace engine::content
