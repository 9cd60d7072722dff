/*
 * Shows the decorations that fit the chosen gate and hides the rest, by walking the objects below
 * a root on each call.
 */
#include "modes/dress/platform_markers.h"

#include "engine/describe/fields.h"

void PlatformAccessoriesType::Describe(engine::Fields<PlatformAccessoriesType>& fields) {
    ENGINE_FIELDS(fields, gateType, isGood);
}

// Without a list, as a gate opens them by the hundred in a running frame.

void PlatformAccessoriesType::CloseAll(const engine::Object& root) {
    root.ForEachBelow<PlatformAccessoriesType>(
        engine::Hidden::Include, [](PlatformAccessoriesType& decoration) { decoration.CloseAccessory(); });
}

// Closing everything first clears what an earlier gate opened. Hidden objects must be included, or
// the second walk would miss those just closed.
void PlatformAccessoriesType::OpenMatching(const engine::Object& root, GameTheme theme, bool good) {
    CloseAll(root);
    root.ForEachBelow<PlatformAccessoriesType>(engine::Hidden::Include, [&](PlatformAccessoriesType& decoration) {
        if (decoration.gateType == theme && decoration.isGood == good) decoration.OpenAccessory();
    });
}

void PlatformGroupType::Describe(engine::Fields<PlatformGroupType>& fields) {
    ENGINE_FIELDS(fields, groupType);
}
