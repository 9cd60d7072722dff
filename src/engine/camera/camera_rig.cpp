/*
 * Chooses the highest-ranking virtual camera each update and moves the real camera to a blend of
 * the shots still in the picture. A change of choice appends a shot; AdvanceShots ages the shots,
 * makes their cameras track and drops those fully covered; BlendedView then mixes what is left
 * from oldest to newest. The last shot's source is the live camera, which ClearingReach also asks
 * for.
 */
#include "engine/camera/camera_rig.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/describe/fields.h"

namespace engine {

void CameraRig::Describe(Fields<CameraRig>& fields) {
    ENGINE_FIELDS(fields, blendTime, updateMethod);
}

void CameraRig::OnCreate() {
    camera = Owner().Get<Camera>();
}

void CameraRig::OnEnable() {
    membership.Join(*this);
}

void CameraRig::UpdateAll() {
    RunningSet<CameraRig>::ForEach([](CameraRig& rig) {
        if (rig.updateMethod == UpdateMethod::Automatic) rig.ManualUpdate();
    });
}

void CameraRig::ManualUpdate() {
    VirtualCamera* highest = nullptr;
    RunningSet<VirtualCamera>::ForEach([&](VirtualCamera& candidate) {
        if (!highest || candidate.Outranks(*highest)) highest = &candidate;
    });
    // With no virtual camera running, the camera stays where it was last put.
    if (!highest || !camera) return;

    if (highest != LiveCamera()) BeginShot(*highest);
    // Must come before BlendedView: a shot just begun has no view until it is advanced.
    AdvanceShots(Time::Delta());

    const View view = BlendedView();
    Owner().SetPosition(view.position);
    Owner().SetRotation(view.rotation);
    camera->fieldOfView = view.fieldOfView;
}

VirtualCamera* CameraRig::LiveCamera() const {
    return shots.empty() ? nullptr : shots.back().source.Get();
}

void CameraRig::BeginShot(VirtualCamera& source) {
    // A cut: with no shots left the new source also counts as out of the picture, and so it snaps.
    if (blendTime <= 0) shots.clear();
    // One that is still in the picture must not jump.
    if (std::ranges::none_of(shots, [&](const Shot& shot) { return shot.source.Get() == &source; })) {
        source.snaps = true;
    }
    shots.push_back({.source = source, .duration = blendTime});
}

void CameraRig::AdvanceShots(float seconds) {
    auto firstSeen = shots.begin();
    for (auto shot = shots.begin(); shot != shots.end(); ++shot) {
        shot->elapsed += seconds;
        // A shot that has faded in fully hides those before it. With durations of 1 and ages of
        // 1.2 and 0.4, the first stays as the base that the second fades over.
        if (shot->elapsed >= shot->duration) firstSeen = shot;

        VirtualCamera* source = shot->source.Get();
        if (!source) continue;
        // After a change from A to B and back, A is in two shots. Tracking it twice in a frame
        // would damp it twice.
        const bool tracked = std::any_of(shots.begin(), shot, [&](const Shot& s) { return s.source == shot->source; });
        if (!tracked) source->Track(seconds, source == LiveCamera());
        shot->view = {source->Owner().Position(), source->Owner().Rotation(), source->fieldOfView};
    }
    shots.erase(shots.begin(), firstSeen);
}

CameraRig::View CameraRig::BlendedView() const {
    View view = shots.front().view;
    for (const Shot& shot : std::span(shots).subspan(1)) {
        // Shots after the front are younger than their duration, so the two edges differ. A
        // quarter of the way through, the weight is about 0.16.
        const float weight = glm::smoothstep(0.0f, shot.duration, shot.elapsed);
        view.position = Lerp(view.position, shot.view.position, weight);
        // Turning about two axes at once would tilt the horizon on the way.
        view.rotation = LookRotation(Slerp(view.rotation, shot.view.rotation, weight) * kForward);
        view.fieldOfView = Lerp(view.fieldOfView, shot.view.fieldOfView, weight);
    }
    return view;
}

std::optional<float> ClearingReach() {
    const Camera* camera = Camera::Main();
    const CameraRig* rig = camera ? camera->Owner().Find<CameraRig>() : nullptr;
    const VirtualCamera* live = rig ? rig->LiveCamera() : nullptr;
    if (!live || !live->clearBehind || !live->Follow()) return std::nullopt;
    return live->Follow()->Position().z - *live->clearBehind;
}

}  // namespace engine
