/*
 * Works out each frame where its object belongs in the current level mode and moves it there, with
 * its position at creation as the fallback.
 */
#include "game/screens/mode_placement.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/scene/object.h"
#include "game/flow/game_manager.h"

void ModePlace::Describe(engine::Fields<ModePlace>& fields) {
    ENGINE_FIELDS(fields, mode, at, beforeChest);
}

void ModePlacement::Describe(engine::Fields<ModePlacement>& fields) {
    ENGINE_FIELDS(fields, places);
}

engine::Vec3 ModePlacement::PlaceIn(LevelMode mode) const {
    const auto place = std::ranges::find(places, mode, &ModePlace::mode);
    // The first entry for a mode decides alone: if the chest visit rules it out, later entries for
    // that mode are not tried.
    if (place == places.end() || (place->beforeChest && hasBeenToChest)) return usual;
    return engine::Vec3(place->at, usual.z);
}

void ModePlacement::OnCreate() {
    usual = Owner().LocalPosition();
}

void ModePlacement::OnFirstFrame() {
    GameManager::Instance().OnGameStateChanged.Subscribe(this, [this](GameState, GameState state) {
        // The flag outlasts the chest state and falls only at the menu.
        if (state == GameState::Chest) hasBeenToChest = true;
        if (state == GameState::Menu) hasBeenToChest = false;
    });
}

void ModePlacement::OnFrame() {
    const engine::Vec3 place = PlaceIn(GameManager::Instance().GetLevelMode());
    if (Owner().LocalPosition() != place) Owner().SetLocalPosition(place);
}
