#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animation_clip.h"

namespace engine {

/// An animator's parameters, states and transitions, with every name resolved to an index. docs/motion.md gives its
/// form in content.
struct AnimatorGraph {
    using Index = std::size_t;

    struct Parameter {
        std::string name;
        bool isTrigger = false;
    };

    /// One channel of one object that some clip keys.
    struct Target {
        std::string objectName;
        Channel channel = Channel::Position;
        bool optional = true;
    };

    struct Motion {
        Asset<const AnimationClip> clip;
        std::vector<Index> targets;  ///< For each of the clip's tracks.
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;   ///< At least one.
        std::optional<Index> chooser;  ///< The parameter that picks the motion.
        std::optional<Index> offset;
        float speed = 1;
        float fade = 0.15f;
    };

    struct Condition {
        enum class Test { Less, Greater, Equal, Unequal };

        bool HoldsFor(float value) const;

        Index parameter = 0;
        Test test = Test::Unequal;
        float number = 0;
    };

    struct Transition {
        std::vector<Index> from;  ///< Empty for any state.
        Index to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;
        std::optional<float> fade;
    };

    struct Layer {
        std::vector<State> states;  ///< At least one.
        std::vector<Transition> transitions;
        float weight = 0;
    };

    static void Describe(Fields<AnimatorGraph>& fields);

    std::vector<Parameter> parameters;
    std::vector<Target> targets;
    std::vector<Layer> layers;
};

/// The place of a parameter or a state in its list.
template <class Named>
std::optional<AnimatorGraph::Index> IndexOfName(const std::vector<Named>& list, std::string_view name) {
    for (AnimatorGraph::Index i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace engine
