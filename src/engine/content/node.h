#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {

/// One thing as it was written: a file, or one entry of a library.
struct Source {
    std::string file;
};

struct Node;
using NodePtr = std::shared_ptr<const Node>;

/// A JSON value that remembers where it was written. Once built it never changes, so trees share their parts.
struct Node {
    enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Object };
    struct Member {
        std::string key;
        NodePtr value;
    };

    /// A new value of another kind from the same place.
    std::shared_ptr<Node> Derive(Kind newKind) const;
    NodePtr DeriveNumber(double value) const;
    NodePtr DeriveText(std::string value) const;
    std::shared_ptr<Node> Clone() const;

    NodePtr Find(std::string_view key) const;
    void Set(std::string_view key, NodePtr value);

    /// These fail for a value of another kind.
    const Node& Expect(Kind expected) const;
    double Number() const { return Expect(Kind::Number).number; }
    const std::string& Text() const { return Expect(Kind::Text).text; }
    const std::vector<NodePtr>& Items() const { return Expect(Kind::List).items; }
    const std::vector<Member>& Members() const { return Expect(Kind::Object).members; }
    bool IsTrue() const;

    /// Equal for values that say the same.
    std::uint64_t Hash() const;
    /// Throws a ContentError with this value's place.
    [[noreturn]] void Fail(std::string_view fault) const;

    // The small fields come first, in one word: the parsed content is kept for the whole run, tens of thousands of
    // nodes, and padding after each of them would make every node a block larger.
    Kind kind = Kind::Null;
    bool needsExpanding = false;  ///< It or something in it uses a parameter, a sum or a keyword.
    bool isSpliced = false;       ///< A list that stands for its items.
    bool onlyChanges = false;     ///< An object named on the way to another; it must exist already.
    int line = 0;
    double number = 0;  ///< A Bool is 0 or 1.
    std::string text;
    std::vector<NodePtr> items;
    std::vector<Member> members;

    const Source* source = nullptr;
    std::vector<const Source*> rootOf;  ///< The templates whose root this object is.
    mutable std::uint64_t cachedHash = 0;
};

/// Reads JSON with comments.
NodePtr Parse(std::string_view json, const Source& source);
/// The same tree, as written in another source.
NodePtr WithSource(const Node& node, const Source& source);
/// Objects are merged key by key; anything else is replaced.
NodePtr Merge(const NodePtr& base, const NodePtr& over);
/// "like", "with" and the other keys that steer expansion.
bool IsKeyword(std::string_view key);

}  // namespace engine::content
