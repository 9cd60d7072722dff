/*
 * Flattens shown canvases into one array of vertices and a list of runs, back to front. A
 * collection empties both, then walks down each canvas, handing on the parent's rectangle and the
 * alpha of the canvas groups so far. An object's running graphics and particle systems are added
 * before its children, so children draw over their parent. Triangles land in the vertex array,
 * while texts become runs that need no vertices.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/walk.h"

namespace engine {
namespace {

float AlphaOf(const Object& object) {
    const CanvasGroup* group = GroupOn(object);
    return group ? Clamp01(group->alpha) : 1;
}

// Group alpha multiplies the colour's own: 0.8 below two groups of 0.5 arrives here with 0.25 and
// becomes 0.2.
Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

}  // namespace

void UiDrawList::CollectScreen() {
    Clear();
    for (const Canvas* canvas : ShownCanvases()) {
        if (canvas->IsOnScreen()) AddCanvas(*canvas);
    }
}

void UiDrawList::Collect(const Canvas& canvas) {
    Clear();
    AddCanvas(canvas);
}

void UiDrawList::Clear() {
    vertices.clear();
    runs.clear();
}

void UiDrawList::AddCanvas(const Canvas& canvas) {
    float alpha = 1;
    // The walk starts at the canvas's own object, so groups on the objects above it have to be
    // multiplied in here. Without this a nested canvas would ignore a faded ancestor.
    for (const Object* above = canvas.Owner().Parent(); above; above = above->Parent()) alpha *= AlphaOf(*above);
    AddObject(canvas.Owner(), RectOf(canvas.Owner()), alpha);
}

void UiDrawList::AddObject(const Object& object, const Rect& rect, float alpha) {
    alpha *= AlphaOf(object);
    // Each factor is at most 1, so nothing further down could become visible again and the whole
    // subtree is dropped.
    if (alpha <= 0) return;
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (const auto* graphic = ComponentAs<Graphic>(component.get())) AddGraphic(*graphic, rect, alpha);
        if (auto* system = ComponentAs<ParticleSystem>(component.get())) AddParticles(*system, alpha);
    }
    for (const Object* child : object.Children()) {
        if (IsShownWithParent(*child)) AddObject(*child, RectOfChild(*child, rect), alpha);
    }
}

void UiDrawList::AddGraphic(const Graphic& graphic, const Rect& rect, float alpha) {
    if (graphic.color.a <= 0) return;
    const Object& object = graphic.Owner();
    mesh.clear();
    graphic.BuildMesh(rect, mesh);
    for (const auto& component : object.Components()) {
        const auto* effect = ComponentAs<VertexEffect>(component.get());
        if (effect && effect->IsRunning()) effect->ModifyMesh(mesh);
    }
    if (mesh.empty()) return;

    if (const auto* text = ComponentAs<Text>(&graphic)) {
        // An effect may have repeated the quad, so each six vertices become a text run. AppendQuad
        // puts the lower left corner first, so that one vertex gives the copy's place and colour;
        // its size stays that of the rectangle.
        for (std::size_t i = 0; i < mesh.size(); i += kVerticesPerQuad) {
            const Rect shifted{mesh[i].position.x, mesh[i].position.y, rect.width, rect.height};
            runs.emplace_back(UiTextRun{text, shifted, object.WorldMatrix(), Faded(mesh[i].color, alpha)});
        }
        return;
    }

    // The first vertex is noted before the mesh is appended below, so the run covers just this
    // mesh.
    UiTriangles run{.firstVertex = vertices.size(), .vertexCount = mesh.size(), .material = graphic.material.get()};
    if (const auto* image = ComponentAs<Image>(&graphic)) run.sprite = image->ShownSprite();
    if (const auto* shine = object.Find<ShineSweep>(); shine && shine->IsRunning()) run.shine = shine->band;
    runs.emplace_back(run);
    for (const UiVertex& vertex : mesh) {
        vertices.push_back({object.ToWorld(vertex.position), vertex.uv, vertex.boxUv, Faded(vertex.color, alpha)});
    }
}

void UiDrawList::AddParticles(ParticleSystem& system, float alpha) {
    if (system.Particles().empty()) return;
    const Object& object = system.Owner();
    const float scale = system.IsInWorldSpace() ? 1 : object.WorldScale().x;  // those were scaled as they were born
    runs.emplace_back(UiTriangles{.firstVertex = vertices.size(),
                                  .vertexCount = system.Particles().size() * kVerticesPerQuad,
                                  .sprite = system.SharedMaterial()->GetTexture("_MainTex").get()});
    for (const Particle& particle : system.Particles()) {
        const Vec2 center = system.IsInWorldSpace() ? particle.position : object.ToWorld(particle.position);
        const float angle = particle.rotation * kDegToRad;
        // A positive rotation turns clockwise: at 90 degrees this axis points down, and the second
        // one, perpendicular to it, points right.
        const Vec2 right = Vec2(std::cos(angle), -std::sin(angle)) * particle.size * scale;
        const glm::mat2 axes{right, Vec2(-right.y, right.x)};
        Quad quad;
        std::ranges::transform(kQuadCorners, quad.begin(), [&](Vec2 corner) {
            return UiVertex{{center + axes * (corner - 0.5f), 0}, corner, corner, Faded(particle.color, alpha)};
        });
        AppendQuad(quad, vertices);
    }
}

}  // namespace engine
