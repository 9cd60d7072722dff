#pragma once

#include "engine/scene/component.h"
#include "game/game_enums.h"

/// A decoration of the finish platform or the venue, for one theme and for either a good or a bad gate.
class PlatformAccessoriesType : public engine::Component {
public:
    static void Describe(engine::Fields<PlatformAccessoriesType>& fields);

    static void CloseAll(const engine::Object& root);
    /// Of all the decorations below `root`, shows those that go with the gate and hides the others.
    static void OpenMatching(const engine::Object& root, GameTheme theme, bool good);

    void OpenAccessory() { Show(); }
    void CloseAccessory() { Hide(); }

    GameTheme gateType = GameTheme::Classic;
    bool isGood = true;
};

/// Says which kind of wedding gate opens the decorations below it.
class PlatformGroupType : public engine::Component {
public:
    static void Describe(engine::Fields<PlatformGroupType>& fields);

    /// Nothing: the marker only tells which group the decorations below it belong to.
    void OpenAccessory() {}
    void CloseAccessory() {}

    GroupType groupType = GroupType::Flower;
};
