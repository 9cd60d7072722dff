/*
 * Keeps the tree of objects, their places and the searches for their components. A change of local
 * place marks the object and all below it stale, and the world place is worked out from the
 * parent's when it is next read. Changes of structure or visibility go through the current
 * SceneGraph, and those that can affect a layout are also noted on the canvas objects above.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>

#include "engine/describe/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

/// Where a scale is 0, nothing can be undone.
inline Vec3 DividedByScale(Vec3 vector, Vec3 scale) {
    // An axis of scale 0 keeps its value: (6, 5, 1) by (2, 0, 1) gives (3, 5, 1).
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) vector[axis] /= scale[axis];
    }
    return vector;
}

/// For each component type and each type it is tested against: how far the result lies from the component, plus one
/// (an offset is never -1, as components are aligned), or that it is not one. The offset of a base within a complete
/// object is fixed by the complete object's type, which is what a component's TypeInfo names. Rows and targets beyond
/// the table fall back to dynamic_cast.
constexpr int kCastRows = 2048;
constexpr int kCastTargets = 256;
// Static storage starts as zeros, so an untouched slot reads as unknown. This is why offsets are
// stored plus one.
constexpr std::int32_t kUnknown = 0;
constexpr std::int32_t kNotOne = std::numeric_limits<std::int32_t>::min();

std::array<std::array<std::atomic<std::int32_t>, kCastTargets>, kCastRows> castTable;

}  // namespace

int detail::NewCastTarget() {
    // ComponentAs takes one number for each T, on first use. Numbers past the end of the table are
    // still valid; they are just not cached.
    static std::atomic<int> targets = 0;
    return targets++;
}

void* detail::CachedCast(Component* component, int target, ExactCast exact) {
    const TypeInfo* type = component->typeInfo;
    if (!type || type->castRow < 0 || type->castRow >= kCastRows || target >= kCastTargets) return exact(component);
    std::atomic<std::int32_t>& slot = castTable[type->castRow][target];
    // Relaxed order is enough: a slot is a single number that guards no other data, and threads
    // that race to fill it work out the same one. An offset of 16 is stored as 17, and an offset
    // of 0 as 1.
    std::int32_t known = slot.load(std::memory_order_relaxed);
    if (known == kUnknown) {
        void* result = exact(component);
        known = result ? static_cast<std::int32_t>(static_cast<char*>(result) - reinterpret_cast<char*>(component)) + 1
                       : kNotOne;
        slot.store(known, std::memory_order_relaxed);
    }
    return known == kNotOne ? nullptr : reinterpret_cast<char*>(component) + (known - 1);
}

void ArrangementNotes::NoteCanvas(Object& object) {
    object.holdsCanvas = true;
    object.arrangementChanged = true;
}

bool ArrangementNotes::TakeChange(Object& object) {
    return std::exchange(object.arrangementChanged, false);
}

void ArrangementNotes::PlacedByLayout(Object& object) {
    object.placedByLayout = true;
}

void ArrangementNotes::Changed(const Object& object) {
    for (const Object* above = &object; above; above = above->parent) {
        if (above->holdsCanvas) above->arrangementChanged = true;
    }
}

Object& Object::Create(std::string name, Object* parent) {
    return SceneGraph::Current().Insert(SceneGraph::NewTree(std::move(name)), {.parent = parent});
}

Object::~Object() {
    // A child's destructor doesn't touch this list, so the loop is over a vector that stays
    // unchanged. Likewise this object doesn't take itself out of its own parent's list.
    for (Object* child : children) delete child;
}

void Object::Destroy() {
    SceneGraph::Current().DestroyLater(*this);
}

void Object::DestroyNow() {
    SceneGraph::Current().Destroy(*this);
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetLayer(int newLayer) {
    // Watchers are told even when the layer is the same; the children keep their own layers.
    layer = newLayer;
    NotifyWatchers();
}

void Object::SetActive(bool shown) {
    if (std::exchange(activeSelf, shown) == shown) return;
    ArrangementNotes::Changed(*this);
    SceneGraph::Current().Refresh(*this);
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent || dying) return;
    // IsBelow is true for the object itself too, so this rules out every move that would close the
    // tree into a ring.
    if (!inScene || (newParent && (!newParent->inScene || newParent->IsBelow(*this)))) {
        throw std::logic_error(
            fmt::format("{} can't be put under {}", Path(), newParent ? newParent->Path() : "the scene"));
    }
    // Has to be read before the move, as afterwards it would be worked out under the new parent.
    const WorldPlace before = World();
    SceneGraph::Current().Move(*this, newParent);
    if (keep == Keep::World) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        SetLocalScale(parent ? DividedByScale(before.scale, parent->WorldScale()) : before.scale);
    }
    SceneGraph::Current().Refresh(*this);
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Without a slash, substr takes the whole path. Only the first child of a name is followed: if
    // two are called "Body" and just the second has a "Head", "Body/Head" finds nothing.
    const auto found = std::ranges::find(children, path.substr(0, slash), &Object::name);
    if (found == children.end()) return nullptr;
    return slash == std::string_view::npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

Object* Object::FindNamed(std::string_view objectName) {
    if (name == objectName) return this;
    for (Object* child : children) {
        if (Object* found = child->FindNamed(objectName)) return found;
    }
    return nullptr;
}

bool Object::IsBelow(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

int Object::SiblingIndex() const {
    const std::span<Object* const> siblings = parent ? parent->Children() : SceneGraph::Current().Roots();
    // An object that is not in the list gets the number of siblings, one past the last index.
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!dying) SceneGraph::Current().SetSiblingIndex(*this, index);
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) == position) return;
    // Moves of other objects don't count as a change of layout, which spares the canvases above a
    // new layout for each of them.
    if (placedByLayout) ArrangementNotes::Changed(*this);
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    // Kept at unit length, because ToLocal and SetRotation use the conjugate as the inverse.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone on the left.
    // With the parent at 90 degrees and 120 wanted about the same axis, the local turn is 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::SetRight(Vec3 direction) {
    if (Normalized(direction) == Vec3(0)) return;
    // Straight back has no shortest turn; the one about the vertical keeps the object upright.
    const bool isReversed = Angle(kRight, direction) > 179.9f;
    SetRotation(isReversed ? AngleAxis(180, kUp) : FromToRotation(kRight, direction));
}

void Object::SetUp(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(FromToRotation(kUp, direction));
}

void Object::SetForward(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Each place is undone from the root down, by a loop rather than a call per level.
    constexpr int kDeepest = 64;
    std::array<const Object*, kDeepest> chain{};
    int depth = 0;
    for (const Object* above = this; above; above = above->parent) {
        // Beyond 64 levels the parent does its part by a call, and only this level is undone here.
        // An object 70 levels deep makes six such calls before the loop can take the rest.
        if (depth == kDeepest) {
            const Vec3 inParent = parent->ToLocal(worldPoint);
            return DividedByScale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
        }
        chain[depth++] = above;
    }
    Vec3 point = worldPoint;
    // The chain was filled from this object upwards, so it is read backwards. Each level undoes
    // position, rotation and scale in that order, the reverse of RefreshWorld: at position 10 with
    // scale 2, a point at 14 becomes 4, then 2.
    while (depth > 0) {
        const Object& level = *chain[--depth];
        point -= level.localPosition;
        // Turning by no turn and dividing by one give the point as it is, so most levels cost one subtraction.
        if (level.localRotation != Quat(1, 0, 0, 0)) point = glm::conjugate(level.localRotation) * point;
        if (level.localScale != Vec3(1)) point = DividedByScale(point, level.localScale);
    }
    return point;
}

void Object::RefreshWorld() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    const Mat4 local(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
                     Vec4(localPosition, 1));
    if (parent) {
        // This refreshes stale ancestors first, up to the root. The scale is a plain product for
        // each axis, whatever rotations lie between.
        const WorldPlace& above = parent->World();
        world = {above.matrix * local, above.rotation * localRotation, above.scale * localScale};
    } else {
        world = {local, localRotation, localScale};
    }
    // The parent is fresh by now, so a fresh object never hangs below a stale one. MarkMoved
    // relies on this to stop early.
    worldIsStale = false;
}

void Object::MarkMoved() {
    // All that is below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    // The children are not marked yet, so a watcher that read a child's place here could still get
    // the old one.
    NotifyWatchers();
    for (Object* child : children) child->MarkMoved();
}

void Object::NotifyWatchers() {
    if (watched) SceneGraph::Moved(*this);
}

Component& Object::Add(const TypeInfo& type) {
    Component& component = SceneGraph::NewComponent(*this, type);
    ArrangementNotes::Changed(*this);
    SceneGraph::Current().Refresh(component);
    return component;
}

// The pointer returned is already a T*, not a Component*, so it may only be cast back to the T
// whose caster was passed.
void* Object::FindHere(Caster cast) const {
    for (const auto& component : components) {
        if (void* found = cast(component.get())) return found;
    }
    return nullptr;
}

void* Object::FindDown(Caster cast, Hidden hidden) const {
    if (void* found = FindHere(cast)) return found;
    for (const Object* child : children) {
        // Leaves out the whole branch, including objects in it whose own switch is on.
        if (!child->activeSelf && hidden == Hidden::Skip) continue;
        if (void* found = child->FindDown(cast, hidden)) return found;
    }
    return nullptr;
}

void* Object::FindUp(Caster cast) const {
    void* found = FindHere(cast);
    // Hidden ancestors are searched as well; no switch is looked at on the way up.
    return found || !parent ? found : parent->FindUp(cast);
}

std::vector<void*> Object::Collect(Caster cast, bool descend, Hidden hidden) const {
    std::vector<void*> found;
    CollectInto(found, cast, descend, hidden);
    return found;
}

// Lists an object's own matches before those of its children. VisitDown has to keep the same order
// and the same test for hidden children.
void Object::CollectInto(std::vector<void*>& found, Caster cast, bool descend, Hidden hidden) const {
    for (const auto& component : components) {
        if (void* match = cast(component.get())) found.push_back(match);
    }
    if (!descend) return;
    for (const Object* child : children) {
        if (child->activeSelf || hidden == Hidden::Include) child->CollectInto(found, cast, descend, hidden);
    }
}

void Object::VisitDown(Caster cast, Hidden hidden, void* visitor, void (*visit)(void* visitor, void* found)) const {
    for (const auto& component : components) {
        if (void* match = cast(component.get())) visit(visitor, match);
    }
    for (const Object* child : children) {
        // The switch is read when the walk reaches the child, so a visitor that hides a later
        // sibling keeps it from being visited.
        if (child->activeSelf || hidden == Hidden::Include) child->VisitDown(cast, hidden, visitor, visit);
    }
}

void* Object::Require(void* found, const std::type_info& type) const {
    // The path is put together only on failure, so a successful Get pays just for the null test.
    if (!found) throw std::runtime_error(fmt::format("{} has no {}", Path(), DottedName(type)));
    return found;
}

}  // namespace engine
