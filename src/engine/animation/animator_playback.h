#pragma once

#include <cstdint>
#include <set>

#include "engine/animation/animator_graph.h"
#include "engine/scene/object.h"

namespace engine {

/// The object that a track names, seen from an animator's object; null when there is none.
Object* FindTrackObject(Object& root, std::string_view name);

/// One animator's way through its graph: parameters, the state of each layer, and the pose that they add up to.
class AnimatorPlayback {
public:
    using Index = AnimatorGraph::Index;

    AnimatorPlayback(Asset<const AnimatorGraph> playedGraph, Object& animatedRoot);

    /// These three log a name or number that the graph lacks, the first time.
    std::optional<Index> FindParameter(std::string_view name);
    std::optional<Index> FindLayer(int number);
    std::optional<Index> FindState(Index layer, std::string_view name);

    float Value(Index parameter) const { return parameters[parameter].value; }
    void SetValue(Index parameter, float value) { parameters[parameter] = {value, ++changeCount}; }
    void SetWeight(Index layer, float weight) { layers[layer].weight = Clamp01(weight); }
    std::string_view StateName(Index layer) const { return StateOf(layers[layer]).name; }

    void Play(Index layer, Index state) { Enter(layers[layer], state, 0); }
    /// Back to the first states, without triggers.
    void Reset();
    /// Takes transitions, poses the objects, and calls the events that were passed.
    void Step(float seconds);

private:
    struct Parameter {
        float value = 0;
        std::uint64_t changedAt = 0;
    };

    /// What a layer says about one target.
    struct Sample {
        Vec3 value;
        float cover = 0;  ///< 0 when its clip does not key the target, and between 0 and 1 in a cross-fade.
    };

    struct Layer {
        const AnimatorGraph::Layer* graph = nullptr;
        float weight = 0;
        Index state = 0;
        const AnimatorGraph::Motion* motion = nullptr;
        double played = 0;  ///< Clip lengths since the state was entered.
        double offset = 0;
        bool justEntered = true;
        float fadeLength = 0;
        float fadeLeft = 0;
        std::vector<Sample> pose;
        std::vector<Sample> fadedFrom;
        const AnimatorGraph::Transition* chosen = nullptr;  ///< In this step.
    };

    /// A target's object. While no layer covers the target, it is left to others.
    struct Binding {
        Ref<Object> object;
        bool held = false;
        Vec3 shown;
        Vec3 rest;
        Quat restRotation;
    };

    static const AnimatorGraph::State& StateOf(const Layer& layer) { return layer.graph->states[layer.state]; }
    static void BeginFade(Layer& layer, float seconds);

    const AnimatorGraph::Transition* ChooseTransition(const Layer& layer) const;
    /// When the transition's trigger was set; nothing when it has none.
    std::optional<std::uint64_t> TriggeredAt(const AnimatorGraph::Transition& transition) const;
    void Take(Layer& layer, const AnimatorGraph::Transition& transition);
    void Enter(Layer& layer, Index state, float fade);
    const AnimatorGraph::Motion& ChooseMotion(const AnimatorGraph::State& state) const;
    void Advance(Layer& layer, float seconds);
    void SamplePose(Layer& layer) const;
    void Pose(Index target);
    void CallEvent(const std::string& action);
    void ReportMissing(std::string_view kind, std::string_view name);

    Asset<const AnimatorGraph> graph;
    Ref<Object> root;
    std::vector<Parameter> parameters;
    std::uint64_t changeCount = 0;
    std::vector<Layer> layers;
    std::vector<Binding> bindings;
    std::vector<const AnimationClip::Event*> dueEvents;
    std::set<std::string, std::less<>> reportedMissing;
};

}  // namespace engine
