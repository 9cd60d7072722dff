/*
 * Turns an entry as written into plain values: parameters and lets filled in, conditions decided,
 * repeats unrolled and "like" templates merged in. Expand starts at Whole, which binds the entry's
 * parameters and passes its body to Value; that descends through List and Object, with EachCopy
 * between a container and its items, and Object comes back to Whole for each template it is like.
 * Scopes chain outwards, so inner names add to outer ones. Finished expansions are kept in the
 * Catalog's entries and shared, so nodes are cloned before they are changed.
 */
#include "engine/content/expander.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/expression.h"

namespace engine::content {
namespace {

using Kind = Node::Kind;

constexpr double kMostRepeats = 100'000;

bool HasParameter(const Entry& entry, std::string_view name) {
    const NodePtr parameters = entry.body->Find("params");
    return parameters && parameters->Find(name);
}

/// Adds `times` the step to one of an object's vectors.
NodePtr Stepped(const NodePtr& object, std::string_view key, const NodePtr& step, std::size_t times) {
    // Copy number `times` moves by that many steps, and a missing vector counts as zeros: "at" [1,
    // 0, 0] with a step of [2, 0, 0] is [7, 0, 0] for number 3.
    if (!step || object->kind != Kind::Object) return object;
    const NodePtr start = object->Find(key);
    if (start && start->Items().size() != step->Items().size())
        step->Fail("the step and what it moves differ in length");
    auto moved = step->Derive(Kind::List);
    for (std::size_t axis = 0; axis < step->Items().size(); ++axis) {
        const double from = start ? start->items[axis]->Number() : 0;
        moved->items.push_back(step->DeriveNumber(from + step->items[axis]->Number() * static_cast<double>(times)));
    }
    auto result = object->Clone();
    result->Set(key, moved);
    return result;
}

/// Turns a child named "A/B" into a change of A that holds the child B.
void AddChild(Node& children, std::string_view path, NodePtr child) {
    // "Arm/Hand" becomes a child "Arm" marked as only a change, whose "children" hold "Hand". The
    // call on the rest of the path handles deeper names in the same way.
    if (const std::size_t slash = path.find('/'); slash != path.npos) {
        auto inner = child->Derive(Kind::Object);
        auto outer = child->Derive(Kind::Object);
        AddChild(*inner, path.substr(slash + 1), child);
        outer->Set("children", inner);
        outer->onlyChanges = true;
        child = outer;
        path = path.substr(0, slash);
    }
    // Merged rather than set, so that "Arm" and "Arm/Hand" written side by side both count.
    children.Set(path, Merge(children.Find(path), child));
}

class Expander {
public:
    explicit Expander(Catalog& content) : catalog(content) {}

    NodePtr Whole(Entry& entry, const Node& arguments, const Node& caller) {
        // The same entry with the same arguments is expanded once and shared from then on.
        if (const auto known = entry.expansions.find(arguments.Hash()); known != entry.expansions.end())
            return known->second;
        // Reached when expanding an entry asks for that entry again, directly or through others,
        // which would otherwise recurse without end.
        if (entry.isExpanding) caller.Fail(fmt::format("\"{}\" includes itself", entry.path));
        entry.isExpanding = true;
        // Clears the mark on every way out, also when a fault is thrown; otherwise the next use
        // would be reported as including itself.
        const std::unique_ptr<Entry, void (*)(Entry*)> done(&entry, [](Entry* left) { left->isExpanding = false; });

        const NodePtr body = Value(entry.body, Parameters(entry, arguments, caller));
        if (!body) entry.body->Fail("a whole template can't be left out by \"if\"");
        // A body that needs no expanding comes back as the entry's own node, so the root is noted
        // on a clone.
        auto root = body->Clone();
        root->rootOf.push_back(entry.body->source);
        return entry.expansions[arguments.Hash()] = root;
    }

private:
    Scope Parameters(const Entry& entry, const Node& arguments, const Node& caller) {
        Scope scope;
        if (entry.libraryLets) Bind(*entry.libraryLets, scope);
        const NodePtr parameters = entry.body->Find("params");
        if (!parameters) return scope;
        for (const auto& [name, fallback] : parameters->Members()) {
            const NodePtr given = arguments.Find(name);
            // A parameter whose default is null has to be given; the fault is put at the caller,
            // where the argument is missing.
            if (!given && fallback->kind == Kind::Null)
                caller.Fail(fmt::format("\"{}\" needs \"{}\"", entry.path, name));
            // The library's lets and the parameters before this one are in scope by now, so a
            // default may use them. A given argument was already expanded in the caller's scope.
            scope.values.push_back({name, given ? given : Needed(fallback, scope)});
        }
        return scope;
    }

    void Bind(const Node& lets, Scope& scope) {
        // Each value is added before the next is expanded, so a let can use those written above
        // it.
        for (const auto& [name, value] : lets.Members()) scope.values.push_back({name, Needed(value, scope)});
    }

    NodePtr Needed(const NodePtr& node, const Scope& scope) {
        const NodePtr value = Value(node, scope);
        // Stands in for a value left out by its "if", so that callers can use the result without a
        // null check.
        return value ? value : node->Derive(Kind::Null);
    }

    /// Null for an object that its "if" leaves out.
    NodePtr Value(const NodePtr& node, const Scope& scope, bool isChildren = false) {
        // Plain parts of the tree are shared as they are, not copied.
        if (!node->needsExpanding) return node;
        if (node->kind == Kind::Text) return Substitute(node, scope);
        if (node->kind == Kind::List) return List(*node, scope);
        // EachCopy handles the repeats of members and items before they get here. What is left is
        // a place for one value, such as a let or a whole template.
        if (const NodePtr repeat = node->Find("repeat")) repeat->Fail("only a child or an item of a list can repeat");
        return Object(*node, scope, isChildren);
    }

    NodePtr List(const Node& list, const Scope& scope) {
        auto result = list.Derive(Kind::List);
        for (const NodePtr& item : list.items) {
            EachCopy(item, scope, false, [&](NodePtr copy, const Scope&, std::optional<std::size_t>) {
                // An item that came out of "all" adds its elements one by one: [1, {"all": [2,
                // 3]}, 4] gives [1, 2, 3, 4].
                if (copy->isSpliced) {
                    result->items.insert(result->items.end(), copy->items.begin(), copy->items.end());
                } else {
                    result->items.push_back(std::move(copy));
                }
            });
        }
        return result;
    }

    /// Gives `take` the value none, one or many times, with the scope of each copy and its number in a repeat.
    template <class Take>
    void EachCopy(const NodePtr& node, const Scope& scope, bool isChildren, Take take) {
        const NodePtr written = node->Find("repeat");
        if (!written) {
            if (NodePtr value = Value(node, scope, isChildren)) take(std::move(value), scope, std::nullopt);
            return;
        }
        const NodePtr repeat = Needed(written, scope);
        const NodePtr each = repeat->Find("each");
        const NodePtr counter = repeat->Find("as");
        for (std::size_t i = 0, count = CountOf(*repeat); i < count; ++i) {
            // Each copy has a scope of its own inside the outer one, with its number from 0 under
            // the name in "as", or "i".
            Scope copy{&scope, {{counter ? counter->Text() : "i", repeat->DeriveNumber(static_cast<double>(i))}}};
            if (each) {
                const NodePtr& item = each->items[i];
                copy.values.push_back({"it", item});
                // An item's members can be named directly as well as the item through "it": for
                // {"x": 4}, both "x" and "it" are bound.
                copy.values.insert(copy.values.end(), item->members.begin(), item->members.end());
            }
            // Goes to Object directly, as Value would refuse the repeat. A copy left out by its
            // "if" still uses up its number: of three copies without the second, 0 and 2 remain.
            if (const NodePtr value = Object(*node, copy, false)) {
                take(Stepped(Stepped(value, "at", repeat->Find("step"), i), "turn", repeat->Find("turn"), i), copy, i);
            }
        }
    }

    static std::size_t CountOf(const Node& repeat) {
        for (const auto& [key, value] : repeat.Members()) {
            if (key != "count" && key != "each" && key != "step" && key != "turn" && key != "as") {
                value->Fail(fmt::format("a repeat has no \"{}\"", key));
            }
        }
        // With "each", the length of its list decides and a "count" beside it isn't read.
        if (const NodePtr each = repeat.Find("each")) return each->Items().size();
        const NodePtr count = repeat.Find("count");
        if (!count) repeat.Fail("a repeat needs \"count\" or \"each\"");
        if (count->Number() < 0 || count->Number() > kMostRepeats) count->Fail("the count is out of range");
        // Makes up for rounding in a calculated count: 2.9999999999 gives 3 where a bare cast
        // would give 2, while 2.5 still gives 2.
        return static_cast<std::size_t>(count->number + 1e-9);
    }

    NodePtr Object(const Node& node, const Scope& outer, bool isChildren) {
        Scope scope{&outer};
        // Bound before the "if" is looked at, so that the condition can use them.
        if (const NodePtr lets = node.Find("let")) Bind(*lets, scope);
        if (const NodePtr condition = node.Find("if"); condition && !Needed(condition, scope)->IsTrue()) return nullptr;

        auto own = node.Derive(Kind::Object);
        for (const Node::Member& member : node.members) {
            if (IsKeyword(member.key)) continue;
            const bool isNamedByValues = member.key.find("${") != std::string::npos;
            const auto add = [&](NodePtr value, const Scope& names, std::optional<std::size_t> number) {
                std::string key = isNamedByValues ? Interpolate(member.key, names, *member.value) : member.key;
                // Copies need different keys: a repeated "Post" becomes "Post 0", "Post 1" and so
                // on. A key with "${" is filled in from the copy's scope instead and gets no
                // number.
                if (number && !isNamedByValues) key += fmt::format(" {}", *number);
                isChildren ? AddChild(*own, key, std::move(value)) : own->Set(key, std::move(value));
            };
            // Tells the Object call for "children" to read its keys as paths and add them through
            // AddChild.
            EachCopy(member.value, scope, member.key == "children", add);
        }

        NodePtr base = Base(node, scope);
        if (base && base->kind != Kind::Object) {
            // A text or list taken from a template is used whole, as members can't be merged into
            // it.
            if (!own->members.empty()) node.Fail("what this is like is no object, so nothing can be added to it");
            return base;
        }
        // The object's own members lie over those of its base. Splicing comes last, so an "all"
        // from the base counts too.
        return Spliced(Merge(base, own));
    }

    static NodePtr Spliced(const NodePtr& object) {
        const NodePtr all = object->Find("all");
        if (!all) return object;
        if (object->members.size() > 1) object->Fail("\"all\" stands alone");
        // The mark goes on a clone, since the list itself may be shared with other places.
        auto list = all->Expect(Kind::List).Clone();
        list->isSpliced = true;
        return list;
    }

    /// All that the object is like, merged; null when it is like nothing.
    NodePtr Base(const Node& node, const Scope& scope) {
        const NodePtr written = node.Find("like");
        const NodePtr with = node.Find("with");
        if (!written) {
            if (with) with->Fail("\"with\" needs \"like\"");
            return nullptr;
        }
        const NodePtr like = Needed(written, scope);
        const NodePtr arguments = with ? Needed(with, scope) : node.Derive(Kind::Object);
        std::vector<Entry*> bases;
        for (const NodePtr& path : like->kind == Kind::List ? like->items : std::vector{like}) {
            bases.push_back(catalog.Find(path->Text()));
            if (!bases.back()) path->Fail(fmt::format("there is no template \"{}\"", path->text));
        }
        for (const Node::Member& argument : arguments->Members()) {
            // An argument has to be a parameter of at least one base, not of them all, because
            // every base is given the same arguments.
            if (std::ranges::none_of(bases, [&](const Entry* base) { return HasParameter(*base, argument.key); })) {
                // `with` isn't null here: without it the arguments are an empty object and the
                // loop doesn't run.
                with->Fail(fmt::format("unknown parameter \"{}\"", argument.key));
            }
        }
        NodePtr merged;
        for (Entry* base : bases) {
            base->isUsedAsBase = true;
            // Merged in the order listed, so a later template lies over an earlier one.
            merged = Merge(merged, Whole(*base, *arguments, *written));
        }
        return merged;
    }

    Catalog& catalog;
};

}  // namespace

NodePtr Expand(Catalog& catalog, Entry& entry) {
    NodePtr expanded = Expander(catalog).Whole(entry, *entry.body->Derive(Kind::Object), *entry.body);
    // Laid over the result and not stored in the entry's expansions, so a template that is like
    // this one doesn't take on its settings.
    for (const NodePtr& settings : entry.settings) expanded = Merge(expanded, settings);
    return expanded;
}

// True when some parameter has a null default, in which case Expand, which passes no arguments,
// would throw.
bool NeedsArguments(const Entry& entry) {
    const NodePtr parameters = entry.body->Find("params");
    return parameters && std::ranges::any_of(parameters->members, [](const Node::Member& parameter) {
               return parameter.value->kind == Kind::Null;
           });
}

}  // namespace engine::content
