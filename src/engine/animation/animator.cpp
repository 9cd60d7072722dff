/*
 * Drives an object's animation by passing calls on to a playback made from its graph. The playback
 * is made at the first need and then kept, so each public call goes through Playback() before
 * touching the member. Enabling an animator joins it to the running set, which StepAll advances by
 * the time passed, scaled by the animator's speed. Names and layers that are not found leave the
 * animation as it is.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/animator_playback.h"
#include "engine/content/content_value.h"
#include "engine/core/guard.h"

namespace engine {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("graph", &Animator::graph).Required();
    ENGINE_FIELDS(fields, speed);
    fields.AfterLoad(&Animator::CheckAgainstObjects);
}

void Animator::StepAll() {
    RunningSet<Animator>::ForEach([](Animator& animator) {
        // The handle and the shared playback are copied first. Should the step destroy the
        // animator, the playback lives until Step returns and the report does not touch the
        // animator.
        const Handle handle = animator.GetHandle();
        const std::shared_ptr<AnimatorPlayback> playback = animator.playback;
        // Caught for each animator, so one that fails does not stop the others.
        try {
            playback->Step(Time::Delta() * animator.speed);
        } catch (const std::exception& error) {
            ReportException(handle.Target(), error);
        }
    });
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto parameter = Playback().FindParameter(name)) playback->SetValue(*parameter, value);
}

float Animator::GetFloat(std::string_view name) {
    const auto parameter = Playback().FindParameter(name);
    return parameter ? playback->Value(*parameter) : 0;
}

void Animator::Play(std::string_view state, int layer) {
    const auto index = Playback().FindLayer(layer);
    if (!index) return;
    // Both the layer and the state must be found, or the current state goes on.
    if (const auto found = playback->FindState(*index, state)) playback->Play(*index, *found);
}

std::string_view Animator::CurrentState(int layer) {
    const auto index = Playback().FindLayer(layer);
    return index ? playback->StateName(*index) : std::string_view();
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (const auto index = Playback().FindLayer(layer)) playback->SetWeight(*index, weight);
}

void Animator::OnEnable() {
    // Made before joining, because StepAll uses the playback without checking for null.
    Playback();
    membership.Join(*this);
}

void Animator::OnDisable() {
    // Reset but not released, so the same playback serves the next enabling.
    if (playback) playback->Reset();
}

// Runs after loading, so a missing object shows up then and not in the middle of a movement. Only
// targets marked optional may be absent.
void Animator::CheckAgainstObjects() {
    for (const AnimatorGraph::Target& target : graph->targets) {
        if (!target.optional && !FindTrackObject(Owner(), target.objectName)) {
            throw ContentFault(fmt::format("a clip moves \"{}\", which is not below the animator", target.objectName));
        }
    }
}

AnimatorPlayback& Animator::Playback() {
    if (!graph) throw std::logic_error("The animator has no graph");
    if (!playback) playback = std::make_shared<AnimatorPlayback>(graph, Owner());
    return *playback;
}

}  // namespace engine
