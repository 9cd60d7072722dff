#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace Vornic::Utility::GenericUtilities {

/// The resource "AvatarDatabase".
struct AvatarDatabase {
    static void Describe(engine::Fields<AvatarDatabase>& fields);

    std::vector<engine::Asset<engine::Sprite>> avatarSprites;
};

/// Pictures for made-up players.
namespace AvatarManager {

/// The load-time hook.
void LoadAvatarDatabase();
/// Null when the resource is missing.
const engine::Asset<AvatarDatabase>& GetAvatarDatabase();

int GetAvatarSpriteCount();
/// These two log an error and give null when there is no such picture.
engine::Asset<engine::Sprite> GetAvatarSprite(int index);
engine::Asset<engine::Sprite> GetRandomAvatarSprite();

}  // namespace AvatarManager

}  // namespace Vornic::Utility::GenericUtilities
