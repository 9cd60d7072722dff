#include "modes/dress/platform_markers.h"

#include "engine/describe/fields.h"

void PlatformAccessoriesType::Describe(engine::Fields<PlatformAccessoriesType>& fields) {
    ENGINE_FIELDS(fields, gateType, isGood);
}

void PlatformAccessoriesType::CloseAll(const engine::Object& root) {
    for (const auto& decoration : root.AllBelow<PlatformAccessoriesType>(engine::Hidden::Include)) {
        decoration->CloseAccessory();
    }
}

void PlatformAccessoriesType::OpenMatching(const engine::Object& root, GameTheme theme, bool good) {
    CloseAll(root);
    for (const auto& decoration : root.AllBelow<PlatformAccessoriesType>(engine::Hidden::Include)) {
        if (decoration->gateType == theme && decoration->isGood == good) decoration->OpenAccessory();
    }
}

void PlatformGroupType::Describe(engine::Fields<PlatformGroupType>& fields) {
    ENGINE_FIELDS(fields, groupType);
}
