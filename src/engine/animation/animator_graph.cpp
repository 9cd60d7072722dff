/*
 * Reads an animation graph from content into flat lists in which parameters, states and clip
 * targets are known by index. The order of reading matters: parameters come first, since
 * conditions, choosers and offsets look their names up at once, and within a layer the states come
 * before the transitions that name them. The outermost value is itself read as layer 0, followed
 * by those under "layers". Bad content ends the read through Fail, which the code counts on not to
 * return.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/content/content_value.h"

namespace engine {
namespace {

using Index = AnimatorGraph::Index;
using Condition = AnimatorGraph::Condition;
using Layer = AnimatorGraph::Layer;
using State = AnimatorGraph::State;
using Transition = AnimatorGraph::Transition;

constexpr std::pair<std::string_view, Condition::Test> kComparisons[] = {{"<", Condition::Test::Less},
                                                                         {">", Condition::Test::Greater},
                                                                         {"==", Condition::Test::Equal},
                                                                         {"!=", Condition::Test::Unequal}};

void AllowOnly(const ContentValue& value, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, member] : value.Members()) {
        if (std::ranges::count(keys, key) == 0) member.Fail(fmt::format("unknown field \"{}\"", key));
    }
}

ContentValue Require(const ContentValue& value, std::string_view key) {
    const std::optional<ContentValue> found = value.Find(key);
    if (!found) value.Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

/// What a key holds when that may be a list, one thing or nothing.
std::vector<ContentValue> ItemsOf(const ContentValue& value, std::string_view key) {
    const std::optional<ContentValue> found = value.Find(key);
    if (!found) return {};
    // "from": "Idle" and "from": ["Idle"] read alike. No key gives an empty list, which for "from"
    // means any state.
    return found->IsList() ? found->Items() : std::vector{*found};
}

template <class T>
void ReadIfGiven(const ContentValue& value, std::string_view key, T& target) {
    // Without the key the target keeps its default, such as a speed of 1 or a fade of 0.15.
    if (const auto found = value.Find(key)) found->ReadInto(target);
}

Index StateNamed(const Layer& layer, const ContentValue& name) {
    const std::optional<Index> index = IndexOfName(layer.states, name.Text());
    if (!index) name.Fail(fmt::format("the layer has no state \"{}\"", name.Text()));
    return *index;
}

class GraphReader {
public:
    explicit GraphReader(AnimatorGraph& target) : graph(target) {}

    void Read(const ContentValue& value) {
        AllowOnly(value, {"triggers", "bools", "floats", "states", "transitions", "layers"});
        for (const std::string_view kind : {"triggers", "bools", "floats"}) {
            for (const ContentValue& name : ItemsOf(value, kind)) {
                // The three kinds share one list of names, so a trigger and a float cannot have
                // the same name. Bools and floats are stored alike; only triggers are marked.
                if (IndexOfName(graph.parameters, name.Text())) name.Fail("the parameter is declared twice");
                graph.parameters.push_back({name.Text(), kind == "triggers"});
            }
        }
        // The reference from ReadLayer is used up before the next layer is added, since growing
        // the list may move the layers. Layer 0 gets full weight, while a later one stays at 0
        // unless content gives a weight.
        ReadLayer(value).weight = 1;
        for (const ContentValue& layer : ItemsOf(value, "layers")) {
            AllowOnly(layer, {"states", "transitions", "weight"});
            ReadIfGiven(layer, "weight", ReadLayer(layer).weight);
        }
    }

private:
    Layer& ReadLayer(const ContentValue& value) {
        Layer& layer = graph.layers.emplace_back();
        const std::vector<ContentValue::Member> states = Require(value, "states").Members();
        if (states.empty()) value.Fail("a layer needs at least one state");
        // A state's index is its place among the members, and index 0 is where playback starts.
        for (const auto& [name, state] : states) layer.states.push_back(ReadState(name, state));

        for (const ContentValue& transition : ItemsOf(value, "transitions")) {
            layer.transitions.push_back(ReadTransition(layer, transition));
        }
        // These shorthands come after the written transitions, and ChooseTransition prefers the
        // earlier of two that tie. With states Idle and Hit, "on": "hit" in Hit adds a transition
        // to 1 from any state, and "next": "Idle" adds one from 1 to 0 at the clip's end.
        for (Index i = 0; i < states.size(); ++i) {
            if (std::vector<Condition> on = ReadConditions(states[i].value, "on"); !on.empty()) {
                layer.transitions.push_back({.to = i, .conditions = std::move(on)});
            }
            if (const auto next = states[i].value.Find("next")) {
                layer.transitions.push_back({.from = {i}, .to = StateNamed(layer, *next), .atEnd = true});
            }
        }
        return layer;
    }

    State ReadState(std::string_view name, const ContentValue& value) {
        State state{.name = std::string(name)};
        for (const std::string_view key : {"clip", "clips"}) {
            for (const ContentValue& clip : ItemsOf(value, key))
                AddMotion(state, clip.As<Asset<const AnimationClip>>());
        }
        // Without a named clip the state's own value is read as the clip, so clip fields may stand
        // beside the state's, and AllowOnly is left to the other branch.
        if (state.motions.empty()) {
            auto clip = std::make_shared<AnimationClip>();
            clip->ReadFromState(value);
            AddMotion(state, std::move(clip));
        } else {
            AllowOnly(value, {"clip", "clips", "by", "on", "next", "fade", "speed", "offset"});
        }

        if (state.motions.size() > 1) state.chooser = ParameterNamed(Require(value, "by"));
        if (const auto offset = value.Find("offset")) state.offset = ParameterNamed(*offset);
        ReadIfGiven(value, "speed", state.speed);
        ReadIfGiven(value, "fade", state.fade);
        return state;
    }

    void AddMotion(State& state, Asset<const AnimationClip> clip) {
        AnimatorGraph::Motion motion{std::move(clip)};
        for (const AnimationTrack& track : motion.clip->tracks) {
            auto target = std::ranges::find_if(graph.targets, [&](const AnimatorGraph::Target& known) {
                return known.channel == track.channel && known.objectName == track.objectName;
            });
            // Targets are shared by all clips of the graph, so that the poses of different states
            // and layers line up by index. The iterator is replaced by the one from insert, since
            // growing the list makes the old one invalid.
            if (target == graph.targets.end()) target = graph.targets.insert(target, {track.objectName, track.channel});
            // A single track that is not optional makes the target required, whatever the other
            // tracks say.
            target->optional = target->optional && track.optional;
            motion.targets.push_back(static_cast<Index>(target - graph.targets.begin()));
        }
        state.motions.push_back(std::move(motion));
    }

    Transition ReadTransition(const Layer& layer, const ContentValue& value) const {
        AllowOnly(value, {"from", "to", "when", "atEnd", "fade"});
        Transition transition{.to = StateNamed(layer, Require(value, "to")),
                              .conditions = ReadConditions(value, "when")};
        for (const ContentValue& name : ItemsOf(value, "from")) transition.from.push_back(StateNamed(layer, name));
        ReadIfGiven(value, "atEnd", transition.atEnd);
        ReadIfGiven(value, "fade", transition.fade);
        if (transition.conditions.empty() && !transition.atEnd) value.Fail("a transition needs \"when\" or \"atEnd\"");
        return transition;
    }

    std::vector<Condition> ReadConditions(const ContentValue& value, std::string_view key) const {
        std::vector<Condition> conditions;
        for (const ContentValue& condition : ItemsOf(value, key)) conditions.push_back(ReadCondition(condition));
        return conditions;
    }

    // Reads "jump" as jump != 0, "!jump" as jump == 0, and "speed > 2.5" as a comparison. The
    // parts are split at spaces, so "speed>2.5" is looked up as one name.
    Condition ReadCondition(const ContentValue& value) const {
        std::istringstream words(value.Text());
        std::string name, sign;
        words >> name >> sign;
        if (sign.empty() && name.starts_with('!'))
            return {ParameterNamed(value, name.substr(1)), Condition::Test::Equal};
        if (sign.empty()) return {ParameterNamed(value, name), Condition::Test::Unequal};

        float number = 0;
        if (words >> number && words.eof()) {
            for (const auto& [written, test] : kComparisons) {
                if (sign == written) return {ParameterNamed(value, name), test, number};
            }
        }
        value.Fail(fmt::format("\"{}\" is not a condition", value.Text()));
    }

    Index ParameterNamed(const ContentValue& name) const { return ParameterNamed(name, name.Text()); }

    // The error points at place, while name may be only part of its text, as speed is in "speed >
    // 2".
    Index ParameterNamed(const ContentValue& place, std::string_view name) const {
        const std::optional<Index> index = IndexOfName(graph.parameters, name);
        if (!index) place.Fail(fmt::format("the graph declares no parameter \"{}\"", name));
        return *index;
    }

    AnimatorGraph& graph;
};

}  // namespace

bool AnimatorGraph::Condition::HoldsFor(float value) const {
    if (test == Test::Less) return value < number;
    if (test == Test::Greater) return value > number;
    // For Unequal the right side is false, so the test holds when value == number is false too: 1
    // against 0 gives false == false.
    return (value == number) == (test == Test::Equal);
}

void AnimatorGraph::Describe(Fields<AnimatorGraph>& fields) {
    fields.ReadWith([](AnimatorGraph& graph, const ContentValue& value) { GraphReader(graph).Read(value); });
}

}  // namespace engine
