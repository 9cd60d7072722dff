#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "desktop/flat/fonts.h"

namespace desktop {

/// Lengths are in the units of the text's rectangle.
struct TextStyle {
    float size = 1;
    bool bold = true;
    engine::Vec2 align{0.5f};  ///< 0 is left and bottom, 1 right and top.
    bool wrap = false;
    bool shrinkToFit = false;
    engine::Color color;
    float outline = 0;  ///< Its width, up to a sixth of the size.
    engine::Color outlineColor = engine::kClear;
    engine::Vec2 shadow;
    engine::Color shadowColor = engine::kClear;
};

/// Places the glyphs of UTF-8 text in a rectangle. A side of length 0 sets no limit.
class TextLayout {
public:
    struct Placed {
        const Glyph* glyph = nullptr;
        engine::Rect box;
    };

    explicit TextLayout(Fonts& textFonts) : fonts(textFonts) {}

    void Arrange(std::string_view text, const engine::Rect& rect, const TextStyle& style);
    std::span<const Placed> Glyphs() const { return placed; }
    /// The font's size after shrinking.
    float Size() const { return size; }

private:
    // Lengths here are fractions of the font's size.
    struct Character {
        char32_t code;
        const Glyph* glyph;
        float advance;
    };
    struct Line {
        std::size_t first, end;
        float width;
    };

    void Read(std::string_view text, bool bold);
    /// Gives the width and height that the lines take.
    engine::Vec2 BreakLines(float widthLimit);
    void Fit(engine::Vec2 room, const TextStyle& style);

    Fonts& fonts;
    std::vector<Character> characters;
    std::vector<Line> lines;
    std::vector<Placed> placed;
    float size = 0;
};

}  // namespace desktop
