/*
 * Registers four types with the engine and ties three static functions to its load moments.
 */
#include "utilities/register_types.h"

#include "engine/describe/registry.h"
#include "utilities/input/input_handler.h"
#include "utilities/save/save_manager.h"
#include "utilities/services/avatar_manager.h"
#include "utilities/services/bot_manager.h"
#include "utilities/services/dynamic_settings.h"

namespace Vornic::Utility::GenericUtilities {

void RegisterTypes(engine::Registry& registry) {
    registry.Add<InputHandler, DynamicSettings, AvatarDatabase, SaveManager>();
    registry.OnLoad(engine::LoadMoment::Earliest, &AvatarManager::LoadAvatarDatabase);
    registry.OnLoad(engine::LoadMoment::Earliest, &BotManager::ReadBotNames);
    // Unless its settings say otherwise, the manager created here loads the saved classes at once,
    // ahead of the first scene.
    registry.OnLoad(engine::LoadMoment::BeforeFirstScene, &SaveManager::CheckAndCreateSaveManager);
}

}  // namespace Vornic::Utility::GenericUtilities
