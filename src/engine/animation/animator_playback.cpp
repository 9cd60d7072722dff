/*
 * Plays an animator graph in steps and writes the blended result to the objects. In a step the
 * layers first choose their transitions; then each one takes its own, moves its clock on and
 * samples a pose. After that the poses are laid over each other for each target, and the events
 * that were passed are called last. One index serves a target in the graph, in bindings and in
 * every layer's pose. Parameters are shared by the layers, and a change counter on them tells
 * which trigger was set first.
 */
#include "engine/animation/animator_playback.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/describe/type_info.h"
#include "engine/math/angles.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

using Transition = AnimatorGraph::Transition;

/// Turns go the short way, so that leaving a spin does not unwind it.
Vec3 Blend(Channel channel, Vec3 from, Vec3 to, float share) {
    // A full share gives the exact value. Below that, a turn from 10 to 350 goes 20 degrees
    // backwards, so halfway it stands at 0.
    if (share >= 1) return to;
    return from + (channel == Channel::Turn ? SignedAngles(to - from) : to - from) * share;
}

/// How many times a clip has passed a share of its length by `time`, give or take a constant.
double PassesBy(double time, float share, bool loop) {
    // Only the difference between two times counts. In a loop with a share of 0.25, moving from
    // 0.2 to 1.3 takes this from -1 to 1, which is two passes.
    return loop ? std::floor(time - share) : time >= share;
}

Vec3 ReadRest(const Object& object, Channel channel) {
    if (channel == Channel::Active) return Vec3(object.IsActiveSelf() ? 1.0f : 0.0f);
    return channel == Channel::Scale ? object.LocalScale() : object.LocalPosition();
}

}  // namespace

Object* FindTrackObject(Object& root, std::string_view name) {
    if (name == ".") return &root;
    const std::size_t slash = name.find('/');
    Object* first = root.FindNamed(name.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindChild(name.substr(slash + 1)) : first;
}

AnimatorPlayback::AnimatorPlayback(Asset<const AnimatorGraph> playedGraph, Object& animatedRoot)
    : graph(std::move(playedGraph)), root(animatedRoot), parameters(graph->parameters.size()) {
    // Each list is made at its full size at once: a guest seated mid-level makes its playback in a running frame.
    bindings.reserve(graph->targets.size());
    for (const AnimatorGraph::Target& target : graph->targets) {
        bindings.push_back({FindTrackObject(animatedRoot, target.objectName)});
    }
    layers.reserve(graph->layers.size());
    for (const AnimatorGraph::Layer& layer : graph->layers) {
        layers.push_back({.graph = &layer,
                          .weight = layer.weight,
                          .pose = std::vector<Sample>(bindings.size()),
                          .fadedFrom = std::vector<Sample>(bindings.size())});
    }
    Reset();
}

std::optional<AnimatorPlayback::Index> AnimatorPlayback::FindParameter(std::string_view name) {
    const std::optional<Index> index = IndexOfName(graph->parameters, name);
    if (!index) ReportMissing("parameter", name);
    return index;
}

std::optional<AnimatorPlayback::Index> AnimatorPlayback::FindLayer(int number) {
    if (number >= 0 && number < std::ssize(layers)) return static_cast<Index>(number);
    ReportMissing("layer", std::to_string(number));
    return std::nullopt;
}

std::optional<AnimatorPlayback::Index> AnimatorPlayback::FindState(Index layer, std::string_view name) {
    const std::optional<Index> index = IndexOfName(graph->layers[layer].states, name);
    if (!index) ReportMissing("state", name);
    return index;
}

void AnimatorPlayback::ReportMissing(std::string_view kind, std::string_view name) {
    if (reportedMissing.contains(name)) return;
    reportedMissing.emplace(name);
    Log::Error("The animator of {} has no {} \"{}\"", root->Path(), kind, name);
}

void AnimatorPlayback::Reset() {
    for (Index i = 0; i < parameters.size(); ++i) {
        if (graph->parameters[i].isTrigger) parameters[i].value = 0;
    }
    for (Layer& layer : layers) Enter(layer, 0, 0);
}

void AnimatorPlayback::Step(float seconds) {
    // Every layer chooses before any uses up a trigger, so that one trigger can move them all.
    for (Layer& layer : layers) layer.chosen = ChooseTransition(layer);
    dueEvents.clear();
    for (Layer& layer : layers) {
        if (layer.chosen) Take(layer, *layer.chosen);
        Advance(layer, seconds);
        SamplePose(layer);
    }
    for (Index target = 0; target < bindings.size(); ++target) Pose(target);
    // Last, so that an action finds the objects posed; a trigger that it sets is looked at in the
    // next step.
    for (const AnimationClip::Event* event : dueEvents) CallEvent(event->action);
}

const Transition* AnimatorPlayback::ChooseTransition(const Layer& layer) const {
    constexpr std::uint64_t kUntriggered = std::numeric_limits<std::uint64_t>::max();
    const auto holds = [this](const AnimatorGraph::Condition& condition) {
        return condition.HoldsFor(Value(condition.parameter));
    };

    const Transition* best = nullptr;
    std::uint64_t bestTurn = kUntriggered;
    for (const Transition& transition : layer.graph->transitions) {
        // The offset is not part of played, so a state entered at offset 0.5 still runs one whole
        // clip length before atEnd holds.
        if ((transition.atEnd && layer.played < 1) || !std::ranges::all_of(transition.conditions, holds)) continue;
        if (!transition.from.empty() && std::ranges::count(transition.from, layer.state) == 0) continue;
        const std::uint64_t turn = TriggeredAt(transition).value_or(kUntriggered);
        // Without this, a one-shot state whose condition stays true would restart in each step.
        if (transition.to == layer.state && turn == kUntriggered) continue;
        // The trigger set first wins, then the transition listed first; those without a trigger
        // come last. With hit set at change 5 and jump at 7, hit is taken here.
        if (!best || turn < bestTurn) {
            best = &transition;
            bestTurn = turn;
        }
    }
    return best;
}

std::optional<std::uint64_t> AnimatorPlayback::TriggeredAt(const Transition& transition) const {
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (graph->parameters[condition.parameter].isTrigger) return parameters[condition.parameter].changedAt;
    }
    return std::nullopt;
}

void AnimatorPlayback::Take(Layer& layer, const Transition& transition) {
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (graph->parameters[condition.parameter].isTrigger) parameters[condition.parameter].value = 0;
    }
    // A looping state that is triggered again uses up the trigger but plays on; a one-shot starts
    // over.
    if (transition.to == layer.state && layer.motion->clip->loop) return;
    Enter(layer, transition.to, transition.fade.value_or(layer.graph->states[transition.to].fade));
}

void AnimatorPlayback::Enter(Layer& layer, Index state, float fade) {
    layer.state = state;
    layer.motion = &ChooseMotion(StateOf(layer));
    layer.played = 0;
    layer.justEntered = true;
    BeginFade(layer, fade);
}

void AnimatorPlayback::BeginFade(Layer& layer, float seconds) {
    // Copies the pose as last sampled, even in the middle of an earlier fade, so that an
    // interrupted fade does not jump. The copy stands still while the new state moves.
    layer.fadedFrom = layer.pose;
    layer.fadeLength = layer.fadeLeft = seconds;
}

const AnimatorGraph::Motion& AnimatorPlayback::ChooseMotion(const AnimatorGraph::State& state) const {
    if (!state.chooser) return state.motions.front();
    return state.motions[Clamp(RoundToInt(Value(*state.chooser)), 0, static_cast<int>(state.motions.size()) - 1)];
}

void AnimatorPlayback::Advance(Layer& layer, float seconds) {
    const AnimatorGraph::State& state = StateOf(layer);
    const bool first = std::exchange(layer.justEntered, false);
    // Read in the first step and not in Enter, so that a parameter set between Play and the step
    // still counts.
    if (first) layer.offset = state.offset ? Value(*state.offset) : 0;
    const AnimatorGraph::Motion* motion = &ChooseMotion(state);
    // A chooser may change in mid-state: the clip is then swapped under a fade while played goes
    // on. In the first step the fade begun by Enter is kept.
    if (std::exchange(layer.motion, motion) != motion && !first) BeginFade(layer, state.fade);

    const AnimationClip& clip = *motion->clip;
    const double before = layer.offset + layer.played;
    // Counts in clip lengths: 0.5 seconds at speed 2 in a 4 second clip add 0.25.
    layer.played += seconds * state.speed / clip.length;
    layer.fadeLeft = std::max(layer.fadeLeft - seconds, 0.0f);
    for (const AnimationClip::Event& event : clip.events) {
        const bool passed =
            PassesBy(layer.offset + layer.played, event.share, clip.loop) > PassesBy(before, event.share, clip.loop);
        // An event at the very start is not passed by moving on from it, so the first step adds
        // it. Several passes in one step still call an event once.
        if (passed || (first && event.share == before)) dueEvents.push_back(&event);
    }
}

void AnimatorPlayback::SamplePose(Layer& layer) const {
    const AnimationClip& clip = *layer.motion->clip;
    const double time = layer.offset + layer.played;
    const auto share = static_cast<float>(clip.loop ? glm::fract(time) : std::min(time, 1.0));
    std::ranges::fill(layer.pose, Sample{});
    for (Index i = 0; i < clip.tracks.size(); ++i) {
        layer.pose[layer.motion->targets[i]] = {clip.tracks[i].Sample(share), 1};
    }
    // Also keeps a fade of length 0 away from the division below.
    if (layer.fadeLeft <= 0) return;

    const float arrived = 1 - layer.fadeLeft / layer.fadeLength;
    for (Index i = 0; i < layer.pose.size(); ++i) {
        const Sample from = layer.fadedFrom[i];
        const Sample to = layer.pose[i];
        const float cover = LerpUnclamped(from.cover, to.cover, arrived);
        // Values are weighed by cover, so that an unkeyed side does not pull towards zero. A
        // quarter into a fade where only the new clip keys the target, cover is 0.25 and toShare
        // 1; where both do, they are 1 and 0.25.
        const float toShare = cover > 0 ? to.cover * arrived / cover : 1;
        layer.pose[i] = {Blend(graph->targets[i].channel, from.value, to.value, toShare), cover};
    }
}

void AnimatorPlayback::Pose(Index target) {
    Binding& binding = bindings[target];
    const auto coverOf = [target](const Layer& layer) { return layer.pose[target].cover * layer.weight; };
    const bool covered = std::ranges::any_of(layers, [&](const Layer& layer) { return coverOf(layer) > 0; });
    const bool wasHeld = std::exchange(binding.held, covered);
    Object* object = binding.object.Get();
    // A target that has just lost its cover goes on once more, to be put back to its rest.
    if (!object || (!covered && !wasHeld)) return;

    const Channel channel = graph->targets[target].channel;
    // The rest is read anew each time the target is taken, so it includes what others did to it
    // while it was free.
    if (!wasHeld) {
        binding.rest = ReadRest(*object, channel);
        binding.restRotation = object->LocalRotation();
    }
    // Position, Turn and Scale are relative to the rest, while Active starts from the rest itself.
    Vec3 value = channel == Channel::Active ? binding.rest : Vec3(channel == Channel::Scale ? 1.0f : 0.0f);
    for (const Layer& layer : layers) {
        if (coverOf(layer) > 0) value = Blend(channel, value, layer.pose[target].value, coverOf(layer));
    }
    // What shown holds may be left from an earlier hold, so it counts only if the target was held
    // in the last step too.
    if (std::exchange(binding.shown, value) == value && wasHeld) return;

    switch (channel) {
        case Channel::Position: return object->SetLocalPosition(binding.rest + value);
        case Channel::Turn: return object->SetLocalRotation(binding.restRotation * Euler(value));
        case Channel::Scale: return object->SetLocalScale(binding.rest * value);
        case Channel::Active: return object->SetActive(value.x >= 0.5f);
    }
}

void AnimatorPlayback::CallEvent(const std::string& action) {
    // An action called earlier in this step may have destroyed the object.
    if (!root) return;
    for (const Object* object = root.Get(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const FieldInfo* field = component->Type().FindField(action);
            // Returning at once keeps the loops off a list that the action may have changed. The
            // cast to void* gives the address of the most derived object, which need not be that
            // of its Component part.
            if (field && field->IsAction()) return field->Invoke(dynamic_cast<void*>(component.get()));
        }
    }
    ReportMissing("receiver for the event", action);
}

}  // namespace engine
