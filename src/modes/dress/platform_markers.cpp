#include "modes/dress/platform_markers.h"

#include "engine/describe/fields.h"

void PlatformAccessoriesType::Describe(engine::Fields<PlatformAccessoriesType>& fields) {
    ENGINE_FIELDS(fields, gateType, isGood);
}

void PlatformAccessoriesType::OpenMatching(const engine::Object& root, GameTheme theme, bool good) {
    const auto decorations = root.AllBelow<PlatformAccessoriesType>(engine::Hidden::Include);
    for (const auto& decoration : decorations) decoration->CloseAccessory();
    for (const auto& decoration : decorations) {
        if (decoration->gateType == theme && decoration->isGood == good) decoration->OpenAccessory();
    }
}

void PlatformGroupType::Describe(engine::Fields<PlatformGroupType>& fields) {
    ENGINE_FIELDS(fields, groupType);
}
