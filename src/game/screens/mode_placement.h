#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/game_enums.h"

/// A place of its own in the levels of one mode.
struct ModePlace {
    static void Describe(engine::Fields<ModePlace>& fields);

    LevelMode mode = LevelMode::GirlDress;
    engine::Vec2 at;
    /// Not once the level has been to the chest room, whose end shows the idle area in place of the level's ending.
    bool beforeChest = false;
};

/// Moves a screen element to another place in the levels of the modes that list one, where its usual place would hide
/// how they end; in the others it stands where it was made.
class ModePlacement : public engine::Component {
public:
    static void Describe(engine::Fields<ModePlacement>& fields);

    /// Where it stands in levels of this mode, as far as the level has come.
    engine::Vec3 PlaceIn(LevelMode mode) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    std::vector<ModePlace> places;
    engine::Vec3 usual{};
    bool hasBeenToChest = false;  ///< In this level.
};
