#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Bends a character's spine sideways towards a target, on top of what its animator does.
class SpineLean : public Component {
public:
    static void Describe(Fields<SpineLean>& fields);

    /// Its local x says to which side, and how far.
    Object& Target() const { return *target; }
    float Weight() const { return weight; }
    void SetWeight(float newWeight) { weight = newWeight; }

private:
    void OnFrame() override;
    void OnAfterFrame() override;

    Ref<Object> spine;
    Ref<Object> target;
    float weight = 0;
    float reach = 1;  ///< The spine points at a spot this high and weight times the target's x to the side.

    std::optional<Quat> upright;  ///< The spine's rotation without the lean, while it leans.
};

}  // namespace engine
