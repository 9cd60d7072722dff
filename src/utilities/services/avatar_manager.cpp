/*
 * Keeps one shared handle to the avatar database and hands out its sprites. LoadAvatarDatabase
 * sets the handle and has to run before the getters can find a picture. Both sprite getters rely
 * on GetAvatarSpriteCount, which gives 0 for a missing database as well as for an empty one.
 */
#include "utilities/services/avatar_manager.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/describe/fields.h"

namespace Vornic::Utility::GenericUtilities {
namespace {

engine::RunStatic<engine::Asset<AvatarDatabase>> database;

}  // namespace

void AvatarDatabase::Describe(engine::Fields<AvatarDatabase>& fields) {
    ENGINE_FIELDS(fields, avatarSprites);
}

void AvatarManager::LoadAvatarDatabase() {
    // Assigned before the test, so a failed search also replaces a handle from an earlier load.
    database = engine::Content::FindAsset<AvatarDatabase>("AvatarDatabase");
    if (*database) return;
    engine::Log::Warning(
        "File not found at : Assets/Resources/AvatarDatabase.asset - Please create Avatar Database from top menu "
        "(Vornic -> Generic Utilities -> Create Avatar Database).");
}

const engine::Asset<AvatarDatabase>& AvatarManager::GetAvatarDatabase() {
    return *database;
}

int AvatarManager::GetAvatarSpriteCount() {
    return *database ? static_cast<int>((*database)->avatarSprites.size()) : 0;
}

engine::Asset<engine::Sprite> AvatarManager::GetAvatarSprite(int index) {
    // The count guards the handle too: with no database it is 0, no index passes and the null
    // handle is not followed. With three sprites, 0 to 2 pass.
    if (index >= 0 && index < GetAvatarSpriteCount()) return (*database)->avatarSprites[index];
    engine::Log::Error(R"("{}" is outside the "avatarSprites" length.)", index);
    return nullptr;
}

engine::Asset<engine::Sprite> AvatarManager::GetRandomAvatarSprite() {
    if (GetAvatarSpriteCount() > 0) return engine::Random().Pick((*database)->avatarSprites);
    engine::Log::Error(R"("avatarSprites" is empty. Please add sprite at Assets/Resources/AvatarDatabase.asset.)");
    return nullptr;
}

}  // namespace Vornic::Utility::GenericUtilities
