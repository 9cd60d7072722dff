/*
 * Writes expanded content into C++ values and builds object trees from it. Read picks a conversion
 * by the kind of the target and comes back to itself for what lists, maps, optionals and records
 * hold. ReadTree makes three passes: BuildObject makes the objects and components and queues each
 * component with its node, then the fields are read, then the checks run. References are followed
 * from holder, or from a template root noted while building. The queue is never cleared, so a
 * Reader suits one ReadTree, and the nodes must live until that returns.
 */
#include "engine/content/reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/describe/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/date_time.h"

namespace engine::content {
namespace {

using Kind = Node::Kind;

// Nothing checks that a T really lives at the address; the caller has to know.
template <class T>
void Store(void* address, T value) {
    *static_cast<T*>(address) = std::move(value);
}

template <class Whole>
Whole ReadWhole(const Node& node) {
    const double whole = std::round(node.Number());
    const auto lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    // The upper bound is -lowest, exactly 2^31 or 2^63, because the largest int64 has no exact
    // double. An int thus takes 2147483647 and refuses 2147483648. The tolerance lets 2.9999999
    // through as 3 but refuses 2.5.
    if (std::abs(whole - node.number) > 1e-6 || whole < lowest || whole >= -lowest) {
        node.Fail(fmt::format("expected a whole number, found {}", node.number));
    }
    return static_cast<Whole>(whole);
}

float ReadFloat(const Node& node) {
    // Checked before the cast, as casting a double outside the range of float is undefined.
    if (std::abs(node.Number()) > std::numeric_limits<float>::max()) {
        node.Fail(fmt::format("{} is too large a number", node.number));
    }
    return static_cast<float>(node.number);
}

template <int Size>
glm::vec<Size, float> ReadVector(const Node& node) {
    // One number fills every part: 2 becomes (2, 2, 2).
    if (node.kind == Kind::Number) return glm::vec<Size, float>(ReadFloat(node));
    if (node.Items().size() != Size) node.Fail(fmt::format("expected {} numbers, found {}", Size, node.items.size()));
    glm::vec<Size, float> vector;
    for (int i = 0; i < Size; ++i) vector[i] = ReadFloat(*node.items[i]);
    return vector;
}

Color ReadColor(const Node& node) {
    if (node.kind == Kind::List) {
        // Three channels get an alpha of 1; any other count goes to ReadVector<4>, which refuses
        // all but four.
        const Vec4 channels = node.items.size() == 3 ? Vec4(ReadVector<3>(node), 1) : ReadVector<4>(node);
        return {channels.r, channels.g, channels.b, channels.a};
    }
    const std::optional<Color> color = Content::FindColor(node.Text());
    if (!color) node.Fail(fmt::format("unknown colour \"{}\"", node.text));
    return *color;
}

Rect ReadRect(const Node& node) {
    const Vec4 sides = ReadVector<4>(node);
    return {sides.x, sides.y, sides.z, sides.w};
}

Bounds ReadBounds(const Node& node) {
    if (node.Items().size() != 2) node.Fail("expected a centre and extents");
    return {ReadVector<3>(*node.items[0]), ReadVector<3>(*node.items[1])};
}

int ReadEnum(const Node& node, const EnumInfo& enumeration) {
    const std::optional<int> value = enumeration.ValueOf(node.Text());
    if (!value) node.Fail(fmt::format("{} has no member \"{}\"", enumeration.name, node.text));
    return *value;
}

std::shared_ptr<void> ReadAsset(const Node& node, const TypeInfo& type) {
    Library& library = Library::Current();
    if (node.kind == Kind::Text) {
        if (node.text.empty()) return nullptr;
        // A fitting name in the catalog wins. Other text fails only if the type has no read
        // function of its own; if it has one, the text goes on to the last line like content
        // written in place.
        Entry* entry = library.catalog.Find(node.text);
        if (entry && Library::IsAssetOf(*entry, type)) return library.AssetOf(*entry, type);
        if (!type.read) node.Fail(fmt::format("there is no {} \"{}\"", type.ShortName(), node.text));
    }
    return library.AssetOf(node, type);
}

detail::TemplateValue ReadTemplate(const Node& node, const ValueType& type) {
    Library& library = Library::Current();
    if (node.kind != Kind::Text) return {RootAs(library.TemplateOf(node), type, node)};
    if (node.text.empty()) return {};
    Entry* entry = library.catalog.Find(node.text);
    if (!entry) node.Fail(fmt::format("there is no template \"{}\"", node.text));
    if (entry->assetType) node.Fail(fmt::format("\"{}\" is an asset, and a template is expected", node.text));
    return library.TemplateNamed(*entry, type, node);
}

void RunChecks(const Node& node, void* record, const TypeInfo& type) {
    // A ContentError goes up unchanged; any other standard exception from a check becomes a
    // failure of this node, with the type's name in front.
    try {
        for (const auto& check : type.afterLoad) check(record);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& fault) {
        node.Fail(fmt::format("{}: {}", type.ShortName(), fault.what()));
    }
}

/// The object itself when that is what the type holds, else its components that are.
void AddTargets(Object& object, const ValueType& type, std::vector<UntypedRef>& targets) {
    if (void* address = type.cast(&object)) return targets.push_back({object.GetHandle(), address});
    for (const auto& component : object.Components()) {
        if (void* address = type.cast(component.get())) targets.push_back({component->GetHandle(), address});
    }
}

// Adds an object before those below it, and children in their order; the "#2" of a path counts
// along this order. A ".." at the top of the tree leads nowhere.
void FollowPath(Object& from, std::string_view path, std::vector<Object*>& found) {
    if (path.empty()) return found.push_back(&from);
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it to skip, hence the min.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == "." || step == "**") FollowPath(from, rest, found);
    if (step == ".." && from.Parent()) FollowPath(*from.Parent(), rest, found);
    // A step ending in a star matches by what precedes it; a lone "*" has nothing before it and
    // matches every child.
    for (Object* child : from.Children()) {
        if (step == "**") {
            FollowPath(*child, path, found);
        } else if (step.ends_with('*') ? child->Name().starts_with(step.substr(0, step.size() - 1))
                                       : child->Name() == step) {
            FollowPath(*child, rest, found);
        }
    }
}

/// Takes "#2" off the end of a name; 1 when there is none.
std::size_t TakeOrdinal(std::string_view& name) {
    const std::size_t sign = name.rfind('#');
    std::size_t ordinal = 1;
    // If no number follows the sign, from_chars leaves the 1 in place. "#0" does give 0, which
    // Resolve refuses.
    if (sign != name.npos) std::from_chars(name.data() + sign + 1, name.data() + name.size(), ordinal);
    name = name.substr(0, sign);
    return ordinal;
}

}  // namespace

UntypedRef RootAs(Object& root, const ValueType& type, const Node& place) {
    std::vector<UntypedRef> targets;
    AddTargets(root, type, targets);
    if (targets.empty()) place.Fail(fmt::format("the template has no {} on its root", DottedName(*type.target)));
    // When several components fit, the first one on the root is taken.
    return targets.front();
}

void Reader::ReadTree(const Node& node, Object& root) {
    // All objects and components come first, so that a reference can lead anywhere in the tree.
    BuildObject(node, root);
    for (const auto& [component, fields] : components) ReadComponent(*fields, *component);
    // A separate pass, so that a check finds the fields of all the tree's components already read.
    for (const auto& [component, fields] : components)
        RunChecks(*fields, dynamic_cast<void*>(component), component->Type());
}

void Reader::BuildObject(const Node& node, Object& object) {
    if (node.onlyChanges) node.Fail(fmt::format("there is no object \"{}\" to change", object.Name()));
    // RootOf looks here to find where a path with a leading slash starts.
    if (!node.rootOf.empty()) templateRoots[&object] = &node;
    for (const auto& [key, value] : node.Members()) {
        // A null leaves out the component it names, as the loop below does for a child.
        if (value->kind != Kind::Null && key != "children") ReadObjectKey(key, *value, object);
    }
    const NodePtr children = node.Find("children");
    if (!children || children->kind == Kind::Null) return;
    for (const auto& [name, child] : children->Members()) {
        if (child->kind != Kind::Null) BuildObject(*child, SceneGraph::NewChild(object, name));
    }
}

void Reader::ReadObjectKey(std::string_view key, const Node& value, Object& object) {
    if (key == "at") {
        // [3, 4] becomes (3, 4, 0). A single number has no items, so it goes to ReadVector<3> and
        // fills all three parts.
        const bool isFlat = value.items.size() == 2;
        return object.SetLocalPosition(isFlat ? Vec3(ReadVector<2>(value), 0) : ReadVector<3>(value));
    }
    if (key == "turn") return object.SetLocalAngles(ReadVector<3>(value));
    if (key == "scale") return object.SetLocalScale(ReadVector<3>(value));
    if (key == "active") return object.SetActive(value.Expect(Kind::Bool).IsTrue());
    if (key == "name") return object.SetName(value.Text());
    if (key == "tag") return object.SetTag(value.Text());
    if (key == "layer") {
        const int layer = Scene::LayerNamed(value.Text());
        if (layer < 0) value.Fail(fmt::format("unknown layer \"{}\"", value.text));
        return object.SetLayer(layer);
    }
    // Keys of one object must differ, so a second component of the same type needs an ending such
    // as "#2". The number itself is dropped: components are made in the order of their keys.
    TakeOrdinal(key);
    const TypeInfo* type = RunRegistry().Find(key);
    if (!type || !type->makeComponent) value.Fail(fmt::format("unknown component type \"{}\"", key));
    // Only queued: its fields may refer to objects that aren't built yet.
    components.push_back({&SceneGraph::NewComponent(object, *type), &value});
}

void Reader::ReadComponent(const Node& node, Component& component) {
    // Has to be set before any field is read, since Resolve starts from it.
    holder = &component.Owner();
    std::shared_ptr<Node> otherFields;
    if (const NodePtr enabled = node.Find("enabled")) {
        // The qualified call runs the base version even if the component's class overrides
        // SetEnabled.
        component.Component::SetEnabled(enabled->Expect(Kind::Bool).IsTrue());
        // ReadFields refuses a key that the type has no field for, so "enabled" is taken out, and
        // from a copy: the queued node itself is still needed for the checks. The copy lives only
        // until this method ends.
        otherFields = node.Clone();
        std::erase_if(otherFields->members, [](const Node::Member& member) { return member.key == "enabled"; });
    }
    // dynamic_cast<void*> gives the start of the whole object. The Component part may lie
    // elsewhere in it, and a plain conversion to void* would then give the wrong address.
    ReadWithoutChecks(otherFields ? *otherFields : node, dynamic_cast<void*>(&component), component.Type());
}

void Reader::ReadRecord(const Node& node, void* record, const TypeInfo& type) {
    ReadWithoutChecks(node, record, type);
    // Records are checked as soon as they are filled, not in a later pass like components.
    RunChecks(node, record, type);
}

void Reader::ReadWithoutChecks(const Node& node, void* record, const TypeInfo& type) {
    if (!type.read) return ReadFields(node, record, type, {});
    try {
        type.read(record, ContentValue(*this, node));
    } catch (const ContentFault& fault) {
        // Turns the fault into a failure of the node being read.
        node.Fail(fault.what());
    }
}

void Reader::ReadFields(const Node& node, void* record, const TypeInfo& type,
                        std::initializer_list<std::string_view> other) {
    for (const auto& [key, value] : node.Members()) {
        // The caller deals with the keys in `other` itself, so they are neither read nor refused.
        if (std::ranges::find(other, key) != other.end()) continue;
        const FieldInfo* field = type.FindField(key);
        if (!field || field->IsAction()) value->Fail(fmt::format("{} has no field \"{}\"", type.ShortName(), key));
        // A null leaves the field with the value it already has.
        if (value->kind == Kind::Null) continue;
        if (void* address = field->Address(record)) {
            Read(*value, address, *field->type);
        } else {
            // Without an address the field can't be filled in place: a fresh value is made, read
            // into and handed to Set. It starts from the type's default, not from what the record
            // holds now.
            const std::shared_ptr<void> property = field->type->make();
            Read(*value, property.get(), *field->type);
            field->Set(record, property.get());
        }
    }
    for (const FieldInfo& field : type.fields) {
        // Here a null counts as not given, so a required field can't be left at its default by
        // writing null.
        if (!field.required) continue;
        const NodePtr given = node.Find(field.name);
        if (!given || given->kind == Kind::Null)
            node.Fail(fmt::format("{} needs \"{}\"", type.ShortName(), field.name));
    }
}

void Reader::Read(const Node& node, void* value, const ValueType& type) {
    // Relies on the order of ValueKind: Optional and the kinds after it take a null, for instance
    // as a list item, and are reset to a fresh value. For the kinds before it the null goes on to
    // the conversions below.
    if (node.kind == Kind::Null && type.kind >= ValueKind::Optional) return type.copy(value, type.make().get());
    switch (type.kind) {
        case ValueKind::Bool: return Store(value, node.Expect(Kind::Bool).IsTrue());
        case ValueKind::Int: return Store(value, ReadWhole<int>(node));
        case ValueKind::Int64: return Store(value, ReadWhole<std::int64_t>(node));
        case ValueKind::Float: return Store(value, ReadFloat(node));
        case ValueKind::Double: return Store(value, node.Number());
        case ValueKind::String: return Store(value, node.Text());
        case ValueKind::Vec2: return Store(value, ReadVector<2>(node));
        case ValueKind::Vec3: return Store(value, ReadVector<3>(node));
        case ValueKind::Vec4: return Store(value, ReadVector<4>(node));
        case ValueKind::Quat: return Store(value, Euler(ReadVector<3>(node)));
        case ValueKind::Color: return Store(value, ReadColor(node));
        case ValueKind::Rect: return Store(value, ReadRect(node));
        case ValueKind::Bounds: return Store(value, ReadBounds(node));
        case ValueKind::DateTime: return Store(value, DateTime{ReadWhole<std::int64_t>(node)});
        case ValueKind::Enum: {
            const int member = ReadEnum(node, type.enumeration());
            // The value is of some enum type, not an int, so the bytes are copied. This needs
            // enums that are as large as an int.
            std::memcpy(value, &member, sizeof member);
            return;
        }
        case ValueKind::Record: return ReadRecord(node, value, type.record());
        case ValueKind::List: return ReadList(node, value, type);
        case ValueKind::Map: return ReadMap(node, value, type);
        // Makes room for the one element first, then reads into it.
        case ValueKind::Optional: type.resize(value, 1); return Read(node, type.at(value, 0), type.element());
        case ValueKind::Ref: {
            // A path with a star may give several targets, of which a single reference takes the
            // first; an empty path gives an empty reference.
            const std::vector<UntypedRef> targets = Resolve(node, type);
            return Store(value, targets.empty() ? UntypedRef() : targets.front());
        }
        case ValueKind::Template:
            // Every Template<T> is a TemplateValue and nothing more.
            return Store(static_cast<detail::TemplateValue*>(value), ReadTemplate(node, type));
        case ValueKind::Asset: return type.setAsset(value, ReadAsset(node, type.record()));
    }
}

void Reader::ReadList(const Node& node, void* list, const ValueType& type) {
    const ValueType& element = type.element();
    if (element.kind != ValueKind::Ref) {
        type.resize(list, node.Items().size());
        for (std::size_t i = 0; i < node.items.size(); ++i) Read(*node.items[i], type.at(list, i), element);
        return;
    }
    std::vector<UntypedRef> targets;
    const auto add = [&](const Node& path) {
        const std::vector<UntypedRef> found = Resolve(path, element);
        targets.insert(targets.end(), found.begin(), found.end());
    };
    if (node.kind == Kind::Text) {
        add(node);
    } else {
        for (const NodePtr& path : node.Items()) add(*path);
    }
    type.resize(list, targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) Store(type.at(list, i), targets[i]);
}

void Reader::ReadMap(const Node& node, void* map, const ValueType& type) {
    // Entries from before are dropped, so the map ends up with only what the content gives.
    type.resize(map, 0);
    const std::shared_ptr<void> key = type.key().make();
    for (const auto& [name, value] : node.Members()) {
        if (value->kind == Kind::Null) continue;
        const bool isNumber = type.key().kind == ValueKind::Int;
        // JSON keys are always text. For an int key the name is parsed as JSON, so "12" becomes
        // the number 12; for other kinds it becomes a text node, which lets ReadEnum take a
        // member's name. Both nodes last until this Read returns.
        Read(isNumber ? *Parse(name, *value->source) : *value->DeriveText(name), key.get(), type.key());
        Read(*value, type.insert(map, key.get()), type.element());
    }
}

Object& Reader::RootOf(const Source* source) const {
    // Climbs from the holder to the nearest template root that lists the path's source, else to
    // the top of the tree. So "/bulb" written in a lamp's template starts at that lamp, even when
    // the lamp stands inside a room.
    Object* object = holder;
    for (; object->Parent(); object = object->Parent()) {
        const auto root = templateRoots.find(object);
        if (root != templateRoots.end() && std::ranges::count(root->second->rootOf, source) > 0) break;
    }
    return *object;
}

std::vector<UntypedRef> Reader::Resolve(const Node& path, const ValueType& type) const {
    std::string_view steps = path.Text();
    // Comes before the check of holder, so an asset may have an empty reference.
    if (steps.empty()) return {};
    if (!holder) path.Fail("an asset can't refer to an object");
    // The ordinal is cut off first, as the tests for a star look at the end of the path.
    const std::size_t ordinal = TakeOrdinal(steps);
    const bool fromRoot = steps.starts_with('/');
    std::vector<Object*> objects;
    FollowPath(fromRoot ? RootOf(path.source) : *holder, steps.substr(fromRoot ? 1 : 0), objects);
    if (objects.empty()) path.Fail(fmt::format("\"{}\" leads to nothing from {}", path.text, holder->Path()));

    std::vector<UntypedRef> targets;
    for (Object* object : objects) AddTargets(*object, type, targets);
    // The ordinal counts targets over all the objects found: with three fitting components,
    // "arm#2" gives targets[1], and "arm#4" fails. Without a number it is 1, so finding no target
    // fails too.
    if (ordinal == 0 || targets.size() < ordinal)
        path.Fail(fmt::format("\"{}\" has no {}", path.text, DottedName(*type.target)));
    // Matches a step that ends in a star, be it the last one or one before a slash.
    const bool wantsAll = steps.ends_with('*') || steps.find("*/") != steps.npos;
    return wantsAll ? targets : std::vector{targets[ordinal - 1]};
}

}  // namespace engine::content
