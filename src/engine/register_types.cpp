#include "engine/register_types.h"

#include "engine/content/project.h"
#include "engine/describe/registry.h"
#include "engine/host/host.h"

namespace engine {

void RegisterTypes(Registry& registry) {
    registry.Add<ProjectSettings, Palette, DeviceSettings>();
}

}  // namespace engine
