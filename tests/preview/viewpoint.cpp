/*
 * Chooses and places the camera for the preview. The constructor decides whether the subject's own
 * camera stays in use; if so, `camera` remains empty and Frame and Orbit do nothing. Otherwise
 * Frame works out `eye` and `target` from the scene, and Orbit moves the camera using those two,
 * so Frame has to run first.
 */
#include "tests/preview/viewpoint.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace {

using engine::Vec3;

constexpr float kModelFieldOfView = 30;
constexpr float kMargin = 1.08f;
constexpr engine::Color kBackdrop{0.56f, 0.74f, 0.88f};  ///< Sets off both a white dress and a dark suit.

engine::Bounds SceneBounds() {
    // Starting from no box, rather than an empty one at the origin, keeps the origin out of the
    // result when the subject stands elsewhere.
    std::optional<engine::Bounds> all;
    for (const engine::Ref<engine::Renderer>& renderer : engine::Scene::FindAll<engine::Renderer>()) {
        if (!renderer->IsRunning()) continue;
        const engine::Bounds one = renderer->WorldBounds();
        all = all ? engine::Bounds::FromMinMax(glm::min(all->Min(), one.Min()), glm::max(all->Max(), one.Max())) : one;
    }
    return all.value_or(engine::Bounds{{}, Vec3(1.5f)});
}

}  // namespace

Viewpoint::Viewpoint(const Options& viewOptions) : options(viewOptions) {
    if (engine::Camera* own = engine::Camera::Main()) {
        if (!options.from) return;
        own->Hide();
    }
    camera = &engine::Object::Create("Preview camera").Add<engine::Camera>();
    if (!options.from) camera->fieldOfView = kModelFieldOfView;
    if (options.fieldOfView > 0) camera->fieldOfView = options.fieldOfView;
}

bool Viewpoint::FramesAModel() const {
    return camera && !options.from && std::ranges::none_of(engine::ShownCanvases(), &engine::Canvas::IsOnScreen);
}

void Viewpoint::Frame() {
    if (!camera) return;
    const engine::Bounds bounds = SceneBounds();
    target = options.at.value_or(bounds.center);
    if (options.from) {
        eye = *options.from;
        return;
    }

    // The lower limit keeps the distance above zero for a subject without extent.
    const float radius = std::max(glm::length(bounds.extents), 0.01f);
    const float slope = std::tan(camera->VerticalFieldOfView() / 2 * engine::kDegToRad);
    // A picture narrower than it is high has the smaller angle across, hence the aspect. At 30
    // degrees, radius 1 and a square picture this is 1.08 / 0.268, about 4.03; at aspect 0.5 it
    // doubles.
    const float distance = kMargin * radius / (slope * std::min(1.0f, camera->Aspect()));
    eye = target - engine::Euler(options.pitch, options.yaw, 0) * engine::kForward * distance;

    // However small or large the subject is, neither the fog nor the camera's planes hide any of it.
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    // With distance 40, radius 10 and fog from 30, everything shifts by 20, so the fog keeps its
    // depth.
    const float fogDelay = std::max(0.0f, distance + radius - settings.fogStart);
    settings.fogStart += fogDelay;
    settings.fogEnd += fogDelay;
    if (!settings.sky) settings.fogColor = kBackdrop;
    settings.shadowRange = std::max(settings.shadowRange, distance + 2 * radius);
    camera->farPlane += fogDelay;
    camera->nearPlane = distance / 20;
}

void Viewpoint::Orbit(float degrees) {
    if (!camera) return;
    // Turning starts from `eye`, not from the camera's present position, so angles do not add up
    // over calls.
    camera->Owner().SetPosition(target + engine::AngleAxis(degrees, engine::kUp) * (eye - target));
    camera->Owner().LookAt(target);
}
