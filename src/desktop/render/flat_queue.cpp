/*
 * Holds what stands flat in the world in one list, ordered by depth, and hands it to the batch
 * from the far end. Collect refills the list with the things in view and sorts it, Prepare walks
 * it without changing it, and DrawBehind takes things off its back, so they must be called in that
 * order for each view. The list keeps plain pointers: the collected things have to live until they
 * are drawn. The helpers above the class's methods work out planes, reaches and fading. The debug
 * lines don't go through the list.
 */
#include "desktop/render/flat_queue.h"

#include <algorithm>
#include <ranges>

#include "desktop/flat/flat_batch.h"
#include "engine/particles/particle_system.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace desktop {
namespace {

using namespace engine;

/// How much nearer each step of a flat thing's order counts it.
constexpr float kDepthPerOrder = 0.4f;
/// Text goes over a sprite of the same order.
constexpr float kTextOrder = 0.75f;
constexpr float kOutlineWidth = 0.11f;  // of the font's size
// Half the side of the box a canvas is taken to fill around its position, in place of measured
// bounds.
constexpr float kCanvasReach = 6;
// Times the depth, so that a line looks equally wide near and far: at depth 10 it is 0.03 wide.
constexpr float kLineWidthPerDepth = 0.003f;
constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};

// The lengths of the two axes carry the size: a point (x, y) of a rectangle lands at origin + x *
// right + y * up.
Mat4 PlaneAt(Vec3 origin, Vec3 right, Vec3 up) {
    return {Vec4(right, 0), Vec4(up, 0), Vec4(glm::cross(right, up), 0), Vec4(origin, 1)};
}

// One that faces the camera keeps only its place and the amount of its scale. Its own turn is
// dropped, and a negative scale does not mirror it.
Mat4 PlaneOf(const FlatRenderer& renderer, const View& view) {
    const Object& object = renderer.Owner();
    if (!renderer.faceCamera) return object.WorldMatrix();
    const Vec3 scale = glm::abs(object.WorldScale());
    return PlaneAt(object.Position(), view.right * scale.x, view.up * scale.y);
}

/// Bounds that hold however it is turned.
Bounds ReachOf(const FlatRenderer& renderer) {
    // The radius is half the box's diagonal plus the way from the pivot to its centre: extents (3,
    // 4, 0) with the centre 2 away give 5 + 2 = 7. The result is centred on the pivot, so that is
    // also where the depth for sorting is taken.
    const Bounds bounds = renderer.WorldBounds();
    const Vec3 pivot = renderer.Owner().Position();
    return {pivot, Vec3(glm::length(bounds.extents) + glm::distance(bounds.center, pivot))};
}

float ClearnessOf(const FlatRenderer& renderer, const View& view) {
    return view.Clearness(renderer.Owner().Position()) * view.clearing.Opacity(renderer);
}

Color Faded(Color color, float clearness) {
    return color.WithAlpha(color.a * clearness);
}

/// Whether any of its letters are drawn.
bool IsShown(const WorldText& text, const View& view) {
    // Prepare and Draw both ask this, so that letters are prepared for just those texts that are
    // drawn.
    return !(text.text.empty() || text.size <= 0 || Faded(text.color, ClearnessOf(text, view)).a <= 0);
}

Mat4 SpaceOf(const ParticleSystem& system) {
    return system.IsInWorldSpace() ? Mat4(1) : system.Owner().WorldMatrix();
}

/// A looping system goes with the thing it hangs on once the clearing takes that away whole: the bubbles of a passed
/// shower would otherwise hang before the camera where it stood. A burst plays out wherever it was set off.
bool IsCleared(const ParticleSystem& system, const View& view) {
    const Object* holder = system.Owner().Parent();
    const MeshRenderer* look = holder ? holder->Find<MeshRenderer>() : nullptr;
    return system.IsLooping() && look && view.clearing.CutOf(*look, look->WorldBounds()) == Clearing::Cut::Gone;
}

// There must be at least one particle. The full size to each side leaves room for a square turned
// in its plane, whose corners lie only 0.71 of its size from the middle.
Bounds ReachOf(const ParticleSystem& system) {
    Vec3 min = system.Particles().front().position;
    Vec3 max = min;
    for (const Particle& particle : system.Particles()) {
        min = glm::min(min, particle.position - particle.size);
        max = glm::max(max, particle.position + particle.size);
    }
    return Bounds::FromMinMax(min, max).Transformed(SpaceOf(system));
}

Mat4 PlaneOf(const Particle& particle, const ParticleSystem& system, const Mat4& space, const View& view) {
    const Vec3 position(space * Vec4(particle.position, 1));
    const float size = particle.size * glm::length(Vec3(space[0]));
    if (system.GetFacing() == ParticleSystem::Facing::Velocity) {
        // The zero in the fourth place keeps the movement of the space out of a direction.
        const Vec3 travel = Vec3(space * Vec4(particle.velocity, 0)) * system.Stretch();
        // Square to both the flight and the line of sight, so the streak shows its broad side. It
        // is zero for a particle that rests or flies straight at the eye, which is then drawn as a
        // plain square below.
        const Vec3 across = Normalized(glm::cross(travel, position - view.eye));
        // The streak is as long as the stretched travel plus one size: a travel of 1.5 and a size
        // of 0.2 make 1.7, so a slow particle does not shrink to nothing.
        if (across != Vec3()) return PlaneAt(position, across * size, travel + Normalized(travel) * size);
    }
    const bool lying = system.GetFacing() == ParticleSystem::Facing::Flat;
    const Vec3 right = (lying ? kRight : view.right) * size;
    const Vec3 up = (lying ? kForward : view.up) * size;
    const float cosine = std::cos(particle.rotation * kDegToRad);
    const float sine = std::sin(particle.rotation * kDegToRad);
    // Both axes turn together within their plane; at 90 degrees up becomes right, and right
    // becomes down.
    return PlaneAt(position, right * cosine - up * sine, up * cosine + right * sine);
}

/// A picture in the atlas cannot repeat, so one that is scrolled is drawn in up to four pieces.
void AddScrolled(FlatBatch& batch, const AtlasRegion& region, Vec2 offset, const Mat4& plane, Color color,
                 bool additive) {
    // The fraction lies from 0 up to 1 for negative offsets too: -0.25 becomes 0.75.
    const Vec2 shift = glm::fract(offset);
    for (const Vec2& wrap : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // Each wrap is one copy of the picture, cut to the square. With a shift of 0.25 across,
        // copy 0 fills 0 to 0.75 and shows the picture from 0.25 on, and copy 1 fills 0.75 to 1
        // and shows it from 0. Without a shift the other copies have no size and one quad is left.
        const Vec2 from = glm::max(wrap - shift, 0.0f);
        const Vec2 size = glm::min(wrap + 1.0f - shift, 1.0f) - from;
        if (size.x <= 0 || size.y <= 0) continue;
        const Vec2 uvFrom = region.At(from + shift - wrap);
        const Vec2 uvSize = region.uv.Size() * size;
        batch.AddQuad({region.texture, {uvFrom.x, uvFrom.y, uvSize.x, uvSize.y}}, plane,
                      {kUnitSquare.x + from.x, kUnitSquare.y + from.y, size.x, size.y}, color, additive);
    }
}

}  // namespace

void FlatQueue::Collect(const View& view) {
    waiting.clear();
    RunningSet<SpriteRenderer>::ForEach([&](SpriteRenderer& sprite) {
        // Draw follows the picture's pointer unchecked, so a sprite without one must not get into
        // the list.
        if (sprite.sprite) Add(&sprite, ReachOf(sprite), static_cast<float>(sprite.order), view);
    });
    RunningSet<WorldText>::ForEach(
        [&](WorldText& text) { Add(&text, ReachOf(text), static_cast<float>(text.order) + kTextOrder, view); });
    RunningSet<ParticleSystem>::ForEach([&](ParticleSystem& system) {
        // The test for particles must come before ReachOf, which reads the first one.
        if (system.Particles().empty() || system.Owner().FindAbove<Canvas>() || IsCleared(system, view)) return;
        Add(&system, ReachOf(system), 0, view);
    });
    for (Canvas* canvas : ShownCanvases()) {
        if (canvas->IsOnScreen()) continue;
        Add(canvas, {canvas->Owner().Position(), Vec3(kCanvasReach)}, static_cast<float>(canvas->order), view);
    }
    // The sort is descending, so the nearest come first and the deepest last. Of equal depths the
    // later collected stands first and is thus drawn later: depths 5, 9, 5 with serials 0, 1, 2
    // are drawn as 1, 0, 2.
    std::ranges::sort(waiting, std::greater{}, [](const Item& item) { return std::pair(-item.depth, item.serial); });
}

// The texts are held as views into the things' own strings, which must not change before the batch
// is done with them. Canvases add nothing here.
void FlatQueue::Prepare(const View& view) {
    texts.clear();
    sprites.clear();
    // The deepest, which is drawn first, is last.
    for (const Item& item : std::views::reverse(waiting)) {
        if (const auto* sprite = std::get_if<SpriteRenderer*>(&item.thing)) {
            sprites.emplace_back((*sprite)->sprite.get(), 1.0f);
        } else if (const auto* text = std::get_if<WorldText*>(&item.thing); text && IsShown(**text, view)) {
            // In the weight that drawing it gives it.
            texts.emplace_back((*text)->text, TextStyle{}.bold);
        } else if (const auto* system = std::get_if<ParticleSystem*>(&item.thing)) {
            // A system without a texture is drawn with the atlas's dot and needs no picture.
            if (const Sprite* texture = (*system)->SharedMaterial()->GetTexture("_MainTex").get()) {
                sprites.emplace_back(texture, 1.0f);
            }
        }
    }
    if (!texts.empty() || !sprites.empty()) batch.Prepare(texts, sprites);
}

void FlatQueue::Add(Thing thing, const Bounds& bounds, float order, const View& view) {
    if (!view.Sees(bounds)) return;
    // The order moves a thing only in the sorting, not in space: at depth 10 a sprite of order 2
    // counts as 9.2 and a text of order 2 as 8.9. The serial is the list's length before the push,
    // so it counts up from 0 after each Collect.
    waiting.push_back({view.Depth(bounds.center) - order * kDepthPerOrder, waiting.size(), thing});
}

// What is drawn is gone from the list, so successive calls should pass falling depths. With 3, 6
// and 9 waiting, a depth of 5 draws 9, then 6, and leaves 3. A thing at exactly the given depth
// stays too.
void FlatQueue::DrawBehind(float depth, const View& view) {
    for (; !waiting.empty() && waiting.back().depth > depth; waiting.pop_back()) {
        std::visit([&](auto* thing) { Draw(*thing, view); }, waiting.back().thing);
    }
    // Sends off what was gathered before the caller draws something nearer over it.
    batch.Flush();
}

void FlatQueue::Draw(const SpriteRenderer& sprite, const View& view) {
    const Vec2 size = sprite.DrawnSize();
    const Rect rect{-size.x / 2, -size.y / 2, size.x, size.y};
    const Color color = Faded(sprite.color, ClearnessOf(sprite, view));
    const Sprite& picture = *sprite.sprite;
    if (sprite.stretch && picture.border != Vec4()) {
        // The smaller ratio keeps the borders even and lets them fit both ways: a picture of 100
        // by 50 drawn at 4 by 1 takes 0.02 per pixel, so a border of 10 pixels is 0.2 wide.
        const float borderScale = std::min(size.x / picture.size.x, size.y / picture.size.y);
        batch.AddSliced(picture, PlaneOf(sprite, view), rect, borderScale, color, sprite.additive);
    } else {
        batch.AddQuad(batch.Sprites().Region(&picture), PlaneOf(sprite, view), rect, color, sprite.additive);
    }
}

void FlatQueue::Draw(const WorldText& text, const View& view) {
    if (!IsShown(text, view)) return;
    const float clearness = ClearnessOf(text, view);
    const float align = text.align == WorldText::Align::Left ? 0 : text.align == WorldText::Align::Right ? 1 : 0.5f;
    const TextStyle style{.size = text.size,
                          .align = {align, 0.5f},
                          .shrinkToFit = text.maxWidth > 0,
                          .color = Faded(text.color, clearness),
                          .outline = text.outline.a > 0 ? text.size * kOutlineWidth : 0,
                          .outlineColor = Faded(text.outline, clearness * text.color.a)};
    // The pivot is the left end, middle or right end of the width: with a width of 4, text aligned
    // right spans -4 to 0. The height is zero and the upright alignment 0.5, so the lines centre
    // on the pivot.
    batch.AddText(text.text, style, PlaneOf(text, view), {-text.maxWidth * align, 0, text.maxWidth, 0});
}

void FlatQueue::Draw(ParticleSystem& system, const View& view) {
    const Material& material = *system.SharedMaterial();
    const Sprite* texture = material.GetTexture("_MainTex").get();
    const AtlasRegion region = texture ? batch.Sprites().Region(texture) : batch.Sprites().Dot();
    const Color tint = material.GetColor("_Color");
    const bool additive = system.IsAdditive() || material.blending == Blending::Additive;
    const Vec2 offset = material.TextureOffset();
    const Mat4 space = SpaceOf(system);
    for (const Particle& particle : system.Particles()) {
        const Mat4 plane = PlaneOf(particle, system, space, view);
        // The clearness is taken at each particle's own place, the plane's last column, so one
        // system may fade in part. Particles are handed over in the system's order, not sorted
        // among themselves.
        AddScrolled(batch, region, offset, plane, Faded(particle.color * tint, view.Clearness(plane[3])), additive);
    }
}

// Takes a view it does not use, because DrawBehind calls all the overloads alike.
void FlatQueue::Draw(const Canvas& canvas, const View&) {
    canvasList.Collect(canvas);
    batch.AddCanvases(canvasList);
}

void FlatQueue::DrawDebugLines(const View& view) {
    for (const DebugLines::Line& line : DebugLines::All()) {
        const Vec3 middle = (line.from + line.to) / 2.0f;
        const Vec3 across = Normalized(glm::cross(line.to - line.from, middle - view.eye));
        // The unit square's height spans the whole line, from one end to the other around its
        // middle.
        const Mat4 plane = PlaneAt(middle, across * view.Depth(middle) * kLineWidthPerDepth, line.to - line.from);
        batch.AddQuad(batch.Sprites().Region(nullptr), plane, kUnitSquare, line.color);
    }
    batch.Flush();
}

}  // namespace desktop
