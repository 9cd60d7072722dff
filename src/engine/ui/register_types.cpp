/*
 * Adds the UI's component types to the given registry; their bases Graphic and Selectable are not
 * added themselves.
 */
#include "engine/ui/register_types.h"

#include "engine/describe/registry.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiTypes(Registry& registry) {
    registry.Add<Box, Canvas, CanvasGroup, Image, Text, ShineSweep, Layout, Button, Toggle, Dropdown>();
}

}  // namespace engine
