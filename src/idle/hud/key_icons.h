#pragma once

#include <vector>

#include "engine/scene/object.h"

using KeyIcons = std::vector<engine::Ref<engine::Object>>;

/// Shows the first `count` icons, and hides the others.
inline void ShowKeys(const KeyIcons& icons, int count) {
    for (const auto& icon : icons) icon->SetActive(count-- > 0);
}
