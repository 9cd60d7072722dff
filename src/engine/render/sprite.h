#pragma once

#include <string>

#include "engine/describe/forward.h"
#include "engine/math/math.h"

namespace engine {

/// A picture, for the screens or as a texture. Content gives an SVG file's path without its ending, or "emoji:X".
class Sprite {
public:
    static void Describe(Fields<Sprite>& fields);

    bool IsEmoji() const { return !emoji.empty(); }

    std::string name;   ///< As content gave it. Equal names are equal pictures.
    std::string svg;    ///< The file's text; empty for an emoji.
    std::string emoji;  ///< UTF-8.
    Vec2 size{128};     ///< Native size: the SVG's `width` and `height`.
    Vec4 border;        ///< Nine-slice border (left, bottom, right, top) in native units: the SVG's `data-border`.
};

}  // namespace engine
