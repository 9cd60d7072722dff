/*
 * Lists the fields of the door paints and the sticker patterns for the engine's description
 * system, naming the members themselves, so a renamed member must be renamed here too.
 */
#include "modes/car_minigame/extension_data.h"

#include "engine/describe/fields.h"
#include "engine/render/sprite.h"

namespace MiniGames::CarMiniGame {

void ColorPair::Describe(engine::Fields<ColorPair>& fields) {
    ENGINE_FIELDS(fields, visualColor, applyColor);
}

void ColorListData::Describe(engine::Fields<ColorListData>& fields) {
    ENGINE_FIELDS(fields, colorList);
}

void StickerDoorData::Describe(engine::Fields<StickerDoorData>& fields) {
    ENGINE_FIELDS(fields, carCoverTexture, stickerDoorSprite, id);
}

}  // namespace MiniGames::CarMiniGame
