#pragma once

#include "game/runner/gate/gate_base.h"

/// A gate of the chase, with arrows that scroll across it.
class ArrowGate : public GateBase {
public:
    static void Describe(engine::Fields<ArrowGate>& fields);

protected:
    void OnFrame() override;

    engine::Ref<engine::WorldText> multiplierText;
    float speedBoost = 1;  ///< A factor, or tenths of a unit a second.

private:
    engine::Ref<engine::MeshRenderer> renderer;  ///< The arrows are its material 1.

    float time = 0;
};

/// The plain arrow gate: passing it changes nothing.
class SpeedUpDoor : public ArrowGate {
public:
    static void Describe(engine::Fields<SpeedUpDoor>& fields);

private:
    engine::Ref<engine::SpriteRenderer> typeSprite;  ///< Shown as content sets it, like the text.
};

/// Changes the bride's speed for a few seconds.
class SpeedChangeDoor : public ArrowGate {
public:
    ENGINE_MEMBER_ENUM(BoostType, Multiply, Divide, Add, Sub);

    static void Describe(engine::Fields<SpeedChangeDoor>& fields);

    void Pass() override;

private:
    void OnFirstFrame() override;

    BoostType type = BoostType::Multiply;
};

/// Two gates that take their sides at random.
class BreakUpGateGroup : public GateGroupBase {
private:
    void OnFirstFrame() override;
};
