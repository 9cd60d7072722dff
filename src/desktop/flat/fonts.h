#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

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

/// Takes the first character off a UTF-8 text. A broken sequence gives a question mark.
char32_t TakeCharacter(std::string_view& text);

/// The game's two weights of type and the emoji. A glyph is drawn into the atlas when it is first asked for.
class Fonts {
public:
    /// Texels of a glyph to the font's size, and how many of them its distances reach out from the outline.
    static constexpr int kGlyphTexels = 48;
    static constexpr int kReachTexels = 10;

    explicit Fonts(Atlas& glyphAtlas);

    const Glyph& GlyphOf(char32_t character, bool bold);
    /// Adds jobs that measure, each on any thread, the letters of a UTF-8 text that are not yet made; asking for
    /// their glyphs then takes those.
    void Prepare(std::string_view text, bool bold, std::vector<std::function<void()>>& jobs);
    /// Forgets what was prepared and not asked for.
    void DropPrepared();
    float Kerning(char32_t left, char32_t right, bool bold);
    /// A square picture of a UTF-8 emoji. Throws when the font does not have it.
    Picture DrawEmoji(const std::string& emoji) const;

private:
    struct Library {
        Library();
        ~Library();
    };
    /// A letter drawn large, whose distances are still to be measured.
    struct DrawnLetter {
        Glyph glyph;  ///< All but its region.
        Picture letter;
        glm::ivec2 corner;  ///< Of the field, in the drawn letter.
        glm::ivec2 fieldSize;
        std::optional<Picture> field;  ///< Once it is measured.
    };
    struct Face {
        sdl::Owned<_TTF_Font> font;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::unordered_map<std::uint64_t, float> kerning;
        std::unordered_map<char32_t, DrawnLetter> prepared;
    };

    static DrawnLetter DrawLetter(_TTF_Font* font, char32_t character);
    static Picture FieldOf(const DrawnLetter& drawn);
    Glyph MakeLetter(_TTF_Font* font, char32_t character);
    Glyph Finish(DrawnLetter& drawn);
    Glyph MakeEmoji(char32_t character);

    Library library;
    Atlas& atlas;
    Face mediumFace;
    Face boldFace;
    sdl::Owned<_TTF_Font> emojiFont;
};

}  // namespace desktop
