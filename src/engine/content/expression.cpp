/*
 * Works out the names and sums written inside text values. Substitute decides whether a text is
 * one whole sum or a text with "${...}" parts, and both ways end in a Calculator, a
 * recursive-descent reader that evaluates while it reads. Its methods lead from the loosest
 * operator down to single values and share `rest`, the part not read yet. Names are looked up
 * through a chain of scopes, and faults are thrown at the place of the text.
 */
#include "engine/content/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace engine::content {
namespace {

using Kind = Node::Kind;

// Bounds the recursion, and with it the use of the call stack. A bracket adds one level, so the 1
// in "((1))" is read at depth 3.
constexpr int kDeepestNesting = 50;

bool StartsName(char c) {
    // The cast matters: isalpha is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool ContinuesName(char c) {
    return StartsName(c) || std::isdigit(static_cast<unsigned char>(c));
}

// A null, a list or an object has no text form and ends in the fault thrown by Text().
std::string AsText(const Node& value) {
    if (value.kind == Kind::Bool) return value.IsTrue() ? "true" : "false";
    return value.kind == Kind::Number ? fmt::format("{}", value.number) : value.Text();
}

bool AreEqual(const Node& a, const Node& b) {
    const auto isCompound = [](const Node& value) { return value.kind == Kind::List || value.kind == Kind::Object; };
    // Lists and objects are compared by hash, which covers their whole tree. For the rest the kind
    // is not looked at, so true == 1 holds.
    return isCompound(a) || isCompound(b) ? a.Hash() == b.Hash() : a.number == b.number && a.text == b.text;
}

/// Reads a sum and works it out in one pass.
class Calculator {
public:
    // Keeps only views and references, so the sum, the scope and the node must outlive the
    // calculator.
    Calculator(std::string_view sum, const Scope& names, const Node& at)
        : whole(sum), rest(sum), scope(names), place(at) {}

    NodePtr Result() {
        NodePtr value = Choice();
        SkipBlanks();
        if (!rest.empty()) Fail(fmt::format("unexpected \"{}\"", rest));
        return value;
    }

private:
    /// Operators from the loosest to the tightest; within a level, longer ones first.
    static constexpr std::string_view kLevels[][6] = {
        {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

    [[noreturn]] void Fail(std::string_view fault) const { place.Fail(fmt::format("{} in \"{}\"", fault, whole)); }

    void SkipBlanks() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    // Skips blanks even when the token isn't there, which Primary relies on. The empty tokens that
    // pad the shorter rows of kLevels must be refused here, or they would match anywhere.
    bool Take(std::string_view token) {
        SkipBlanks();
        if (token.empty() || !rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Need(std::string_view token) {
        if (!Take(token)) Fail(fmt::format("missing \"{}\"", token));
    }

    NodePtr Bool(bool value) const {
        auto node = place.Derive(Kind::Bool);
        node->number = value;
        return node;
    }

    NodePtr Number(double value) const {
        // Catches division by zero, the root of a negative number and overflow in one place, so no
        // infinity or NaN gets into a node.
        if (!std::isfinite(value)) Fail("no finite result");
        return place.DeriveNumber(value);
    }

    double NumberOf(const NodePtr& value) const {
        if (value->kind != Kind::Number && value->kind != Kind::Bool) Fail("a value is not a number");
        return value->number;
    }

    // Both branches are worked out before one is picked, since reading and evaluating are one
    // pass. A fault in the branch not taken is therefore still a fault.
    NodePtr Choice() {
        NodePtr condition = Binary(0);
        if (!Take("?")) return condition;
        const NodePtr yes = Nested(&Calculator::Choice);
        Need(":");
        const NodePtr no = Nested(&Calculator::Choice);
        return condition->IsTrue() ? yes : no;
    }

    NodePtr Binary(std::size_t level) {
        if (level == std::size(kLevels)) return Unary();
        // The loop makes operators of one level group from the left: 10 - 4 - 3 becomes 6 - 3,
        // then 3.
        for (NodePtr left = Binary(level + 1);;) {
            // The search itself consumes the operator and stops at the first match. With "<" ahead
            // of "<=", the "=" would be left behind for the next value.
            const auto* sign =
                std::ranges::find_if(kLevels[level], [this](std::string_view token) { return Take(token); });
            if (sign == std::end(kLevels[level])) return left;
            left = Apply(*sign, left, Binary(level + 1));
        }
    }

    NodePtr Apply(std::string_view sign, const NodePtr& left, const NodePtr& right) const {
        if (sign == "||") return Bool(left->IsTrue() || right->IsTrue());
        if (sign == "&&") return Bool(left->IsTrue() && right->IsTrue());
        if (sign == "==" || sign == "!=") return Bool(AreEqual(*left, *right) == (sign == "=="));
        // The left side decides: 'is ' + true gives "is true", while true + 'is ' fails in
        // NumberOf.
        if (sign == "+" && left->kind == Kind::Text) return place.DeriveText(left->text + AsText(*right));
        const double a = NumberOf(left);
        const double b = NumberOf(right);
        switch (sign.front()) {
            case '<': return Bool(sign == "<" ? a < b : a <= b);
            case '>': return Bool(sign == ">" ? a > b : a >= b);
            case '+': return Number(a + b);
            case '-': return Number(a - b);
            case '*': return Number(a * b);
            case '/': return Number(a / b);
            // The remainder takes the sign of the divisor: -1 % 3 is -1 - floor(-1/3) * 3 = -1 + 3
            // = 2, where std::fmod would give -1.
            default: return Number(a - std::floor(a / b) * b);
        }
    }

    /// Every nested part of a sum passes through here.
    NodePtr Nested(NodePtr (Calculator::*read)()) {
        // The depth isn't restored on a fault, because the exception ends the whole calculation.
        if (++depth > kDeepestNesting) Fail("nested too deeply");
        NodePtr value = (this->*read)();
        --depth;
        return value;
    }

    NodePtr Unary() { return Nested(&Calculator::Signed); }

    NodePtr Signed() {
        // Subtracting from 0 keeps a negated zero a plain 0; Node::Hash reads the bits and would
        // tell -0 apart.
        if (Take("-")) return Number(0 - NumberOf(Unary()));
        if (Take("!")) return Bool(!Unary()->IsTrue());
        for (NodePtr value = Primary();;) {
            if (Take("[")) {
                value = ItemOf(*value, Choice());
                Need("]");
            } else if (Take(".")) {
                value = value->Find(Name());
                if (!value) Fail("no such member");
            } else {
                return value;
            }
        }
    }

    /// Of a list by its number, or of an object by its key.
    NodePtr ItemOf(const Node& holder, const NodePtr& key) const {
        if (key->kind == Kind::Text) {
            NodePtr member = holder.Find(key->text);
            if (!member) Fail("no such member");
            return member;
        }
        const double index = NumberOf(key);
        // A value that isn't a list has no items, so any index into it fails here. A fraction is
        // cut off below: 1.7 picks item 1.
        if (index < 0 || index >= static_cast<double>(holder.items.size())) Fail("an index is outside its list");
        return holder.items[static_cast<std::size_t>(index)];
    }

    std::string_view Name() {
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, ContinuesName));
        rest.remove_prefix(name.size());
        return name;
    }

    NodePtr Primary() {
        if (Take("(")) {
            NodePtr value = Choice();
            Need(")");
            return value;
        }
        if (Take("'")) {
            // There is no escape for a quote. Without a closing one the text runs to the end, and
            // Need reports it.
            const std::string_view text = rest.substr(0, rest.find('\''));
            rest.remove_prefix(text.size());
            Need("'");
            return place.DeriveText(std::string(text));
        }
        // The "$" is optional inside a sum. The call also skips blanks, so that the next line
        // looks at the first real character.
        Take("$");
        if (!rest.empty() && StartsName(rest.front())) return Named(Name());
        double number = 0;
        // Words such as "inf" never get here, as they start like a name. A number too large for a
        // double also counts as missing.
        const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (parsed.ec != std::errc()) Fail("a value is missing");
        rest.remove_prefix(static_cast<std::size_t>(parsed.ptr - rest.data()));
        return Number(number);
    }

    NodePtr Named(std::string_view name) {
        // The bracket is tested first, so a parameter may be called "min" without hiding the
        // function.
        if (Take("(")) return Number(Call(name));
        if (name == "true" || name == "false") return Bool(name == "true");
        NodePtr value = scope.Find(name);
        if (!value) Fail(fmt::format("unknown parameter \"{}\"", name));
        return value;
    }

    double Call(std::string_view function) {
        constexpr double kRadians = std::numbers::pi / 180;
        // Reads the first argument before the name is looked at, so every function takes at least
        // one. Angles are in degrees: sin(90) is 1.
        const double a = NumberOf(Choice());
        if (function == "min" || function == "max") {
            Need(",");
            const double b = NumberOf(Choice());
            Need(")");
            return function == "min" ? std::min(a, b) : std::max(a, b);
        }
        Need(")");
        if (function == "sin") return std::sin(a * kRadians);
        if (function == "cos") return std::cos(a * kRadians);
        if (function == "sqrt") return std::sqrt(a);
        if (function == "abs") return std::abs(a);
        if (function == "floor") return std::floor(a);
        // Seeds a new generator with the bits of the argument, so nothing here carries over from
        // one call to the next.
        if (function == "noise") return RandomGenerator(std::bit_cast<std::uint64_t>(a)).Value();
        Fail(fmt::format("unknown function \"{}\"", function));
    }

    std::string_view whole;
    std::string_view rest;
    const Scope& scope;
    const Node& place;
    int depth = 0;
};

}  // namespace

NodePtr Scope::Find(std::string_view name) const {
    // Searched from the back, so the latest of several values with the same key wins, and an inner
    // scope hides the outer ones.
    const auto found =
        std::find_if(values.rbegin(), values.rend(), [name](const auto& each) { return each.key == name; });
    if (found != values.rend()) return found->value;
    return outer ? outer->Find(name) : nullptr;
}

NodePtr Substitute(const NodePtr& text, const Scope& scope) {
    const std::string_view written = text->text;
    const bool isSum = written.size() > 1 && written[0] == '=';
    // A digit or a brace after "$" doesn't make a name, so "$5" stays a text and "${a}" goes on to
    // Interpolate.
    const bool isName = written.size() > 1 && written[0] == '$' && StartsName(written[1]);
    // The result keeps its kind: "$size" can yield a number or a whole list, while "${size}"
    // always ends up as text.
    if (isSum || isName) return Calculator(written.substr(1), scope, *text).Result();
    return text->DeriveText(Interpolate(written, scope, *text));
}

std::string Interpolate(std::string_view text, const Scope& scope, const Node& place) {
    std::string result;
    for (std::size_t start = text.find("${"); start != text.npos; start = text.find("${")) {
        // The first "}" ends the part, so a sum in here can't contain one. For "a${n}b", start is
        // 1 and end is 4, which leaves 4 - 1 - 2 = 1 character, "n".
        const std::size_t end = text.find('}', start);
        if (end == text.npos) place.Fail(fmt::format("missing \"}}\" in \"{}\"", text));
        result += text.substr(0, start);
        // What is filled in goes straight to the result and isn't searched for "${" again.
        result += AsText(*Calculator(text.substr(start + 2, end - start - 2), scope, place).Result());
        text.remove_prefix(end + 1);
    }
    return result += text;
}

}  // namespace engine::content
