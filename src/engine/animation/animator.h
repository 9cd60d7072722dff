#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

namespace engine {

struct AnimatorGraph;
class AnimatorPlayback;

/// Plays an AnimatorGraph on the objects below its own. Parameters can be set at any time, also while it is hidden.
/// Hiding it drops its triggers and sends it back to its first states. A name that the graph lacks is logged once.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);
    /// The engine's step.
    static void StepAll();

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Also tells whether a trigger is still waiting.
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name);

    /// Goes to the start of a state at once, without a cross-fade.
    void Play(std::string_view state, int layer = 0);
    /// The state that is playing or being faded to.
    std::string_view CurrentState(int layer = 0);

    /// Layer 0 is the base, and each later one is laid over those before it.
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return speed; }
    void SetSpeed(float factor) { speed = factor; }

    /// Makes its playback now, as it would be made when first shown, so that showing it mid-level makes nothing. For
    /// one that waits hidden while its level is built.
    void Prepare() {
        if (graph) Playback();
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    void CheckAgainstObjects();
    AnimatorPlayback& Playback();

    Asset<const AnimatorGraph> graph;
    float speed = 1;

    std::shared_ptr<AnimatorPlayback> playback;  ///< Shared with the step, since a clip's event may destroy this.
    RunningSet<Animator>::Membership membership;
};

}  // namespace engine
