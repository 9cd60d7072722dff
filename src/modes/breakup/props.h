#pragma once

#include "game/game_enums.h"
#include "game/runner/gate/gate_base.h"

/// A pair of doors that swing open for the groom and slam behind him.
class AutomaticDoor : public engine::Component {
public:
    static void Describe(engine::Fields<AutomaticDoor>& fields);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    engine::Ref<engine::ParticleSystem> closingParticle;
};

/// A gate of the chase, with arrows that scroll across it.
class ArrowGate : public GateBase {
public:
    static void Describe(engine::Fields<ArrowGate>& fields);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::MeshRenderer> renderer;  ///< The arrows are its material 1.

    float time = 0;
};

/// The plain arrow gate: passing it changes nothing.
class SpeedUpDoor : public ArrowGate {};

/// Changes the bride's speed for a few seconds.
class SpeedChangeDoor : public ArrowGate {
public:
    ENGINE_MEMBER_ENUM(BoostType, Multiply, Divide, Add, Sub);

    static void Describe(engine::Fields<SpeedChangeDoor>& fields);

    void Pass() override;

private:
    void OnFirstFrame() override;

    engine::Ref<engine::WorldText> multiplierText;
    float speedBoost = 1;  ///< A factor, or tenths of a unit a second.
    BoostType type = BoostType::Multiply;
};

/// Two gates that take their sides at random.
class BreakUpGateGroup : public GateGroupBase {
private:
    void OnFirstFrame() override;
};

/// The other woman, who kisses the groom until the chase starts.
class RedWomanController : public engine::Component {
public:
    static void Describe(engine::Fields<RedWomanController>& fields);

    void Disable() { Hide(); }

private:
    void OnFirstFrame() override;

    ControllerType activeType = ControllerType::girl;
    engine::Ref<PlayerAnimationController> animationController;
};
