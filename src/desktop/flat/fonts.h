#pragma once

#include <string_view>
#include <unordered_map>

#include "desktop/flat/atlas.h"
#include "desktop/sdl.h"

struct _TTF_Font;

namespace desktop {

/// One character, ready to draw. Lengths are fractions of the font's size.
struct Glyph {
    AtlasRegion region;
    engine::Rect box;  ///< From the pen on the base line; empty for a space.
    float advance = 0;
    bool isEmoji = false;  ///< A picture in colour. The others hold the distance to their outline in alpha.
};

/// The game's two weights of type and the emoji. A glyph is drawn into the atlas when it is first asked for.
class Fonts {
public:
    /// Texels of a glyph to the font's size, and how many of them its distances reach out from the outline.
    static constexpr int kGlyphTexels = 48;
    static constexpr int kReachTexels = 10;

    explicit Fonts(Atlas& glyphAtlas);

    const Glyph& GlyphOf(char32_t character, bool bold);
    float Kerning(char32_t left, char32_t right, bool bold);
    /// A square picture of a UTF-8 emoji. Throws when the font does not have it.
    Picture DrawEmoji(const std::string& emoji) const;

private:
    struct Library {
        Library();
        ~Library();
    };
    struct Face {
        sdl::Owned<_TTF_Font> font;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::unordered_map<std::uint64_t, float> kerning;
    };

    Glyph MakeLetter(_TTF_Font* font, char32_t character);
    Glyph MakeEmoji(char32_t character);

    Library library;
    Atlas& atlas;
    Face mediumFace;
    Face boldFace;
    sdl::Owned<_TTF_Font> emojiFont;
};

}  // namespace desktop
