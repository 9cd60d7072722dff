/*
 * Shows a body's ornaments one variant at a time. FancyMaker picks from its list and Got does the
 * showing, which also marks the ornament as used for good, so that a later search passes it over.
 */
#include "modes/car_minigame/fancy_maker.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/tween/tween_player.h"

namespace MiniGames::CarMiniGame::Car_Extensions {

void Ornaments::Describe(engine::Fields<Ornaments>& fields) {
    ENGINE_FIELDS(fields, type, startAnim);
}

void Ornaments::Got() {
    Show();
    isUsing = true;
    for (const auto& animation : startAnim) animation->Play();
}

void FancyMaker::Describe(engine::Fields<FancyMaker>& fields) {
    ENGINE_FIELDS(fields, ornaments);
}

void FancyMaker::AddFancyExtension(OrnamentType type) {
    // The order of the list is the order of the variants. With two flowers, the first call shows
    // the first, the second call swaps it for the other, and a third returns early, leaving that
    // one in view.
    const auto next = std::ranges::find_if(
        ornaments, [type](const auto& ornament) { return ornament->Kind() == type && !ornament->IsUsing(); });
    if (next == ornaments.end()) return;

    for (const auto& ornament : ornaments) {
        if (ornament->Kind() == type && ornament->IsUsing()) ornament->Hide();
    }
    if (type == OrnamentType::Flower) ++openedFlower;
    (*next)->Got();
}

void FancyMaker::OpenSpecificFlower(int index) {
    int flower = 0;
    for (const auto& ornament : ornaments) {
        if (ornament->Kind() == OrnamentType::Flower && flower++ == index) ornament->Got();
    }
}

}  // namespace MiniGames::CarMiniGame::Car_Extensions
