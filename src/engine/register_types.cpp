#include "engine/register_types.h"

#include "engine/content/project.h"
#include "engine/describe/registry.h"
#include "engine/host/host.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace engine {

void RegisterTypes(Registry& registry) {
    registry.Add<ProjectSettings, Palette, DeviceSettings>();
    registry.Add<Mesh, Material, MeshRenderer, SpriteRenderer, WorldText, Atmosphere>();
}

}  // namespace engine
