/*
 * Turns UTF-8 text into glyph boxes inside a rectangle. Arrange has Read collect the characters,
 * Fit settle the size and BreakLines the lines for it, then places the boxes line by line from the
 * top. Widths are kept as fractions of the size, so trying another size needs no new reading.
 */
#include "desktop/flat/text_layout.h"

#include <algorithm>
#include <limits>

namespace desktop {

namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kBaseLine = 0.85f;  ///< Below the top of a line that is 1 high, which centres the capitals.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

}  // namespace

void TextLayout::Arrange(std::string_view text, const engine::Rect& rect, const TextStyle& style) {
    Read(text, style.bold);
    Fit({rect.width > 0 ? rect.width : kNoLimit, rect.height > 0 ? rect.height : kNoLimit}, style);

    placed.clear();
    const float height = (1 + kLineHeight * (lines.size() - 1)) * size;
    // With y running upwards, two lines of size 10 are 22 high. Centred in a height of 30, the
    // first base line is 4 + 22 - 8.5 = 17.5 above the bottom and the second 12 lower, at 5.5.
    engine::Vec2 pen(0, rect.y + (rect.height - height) * style.align.y + height - kBaseLine * size);
    for (const Line& line : lines) {
        pen.x = rect.x + (rect.width - line.width * size) * style.align.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Glyph* glyph = characters[i].glyph;
            const engine::Vec2 corner = pen + glyph->box.Min() * size, extent = glyph->box.Size() * size;
            if (extent.x > 0) placed.push_back({glyph, {corner.x, corner.y, extent.x, extent.y}});
            pen.x += characters[i].advance * size;
        }
        pen.y -= kLineHeight * size;
    }
}

void TextLayout::Read(std::string_view text, bool bold) {
    characters.clear();
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        // Kerning goes into the advance of the character before, so line widths include it.
        if (!characters.empty()) characters.back().advance += fonts.Kerning(characters.back().code, code, bold);
        const Glyph& glyph = fonts.GlyphOf(code, bold);
        characters.push_back({code, &glyph, glyph.advance});
    }
}

engine::Vec2 TextLayout::BreakLines(float widthLimit) {
    lines.clear();
    Line line{0, 0, 0};  // Up to the end of its last whole word.
    float width = 0;
    for (std::size_t i = 0; i <= characters.size(); ++i) {
        // The end of the text counts as a line break, so the last line is closed like the others
        // and an empty text still gives one line.
        const char32_t code = i < characters.size() ? characters[i].code : U'\n';
        if (code == U' ' || code == U'\n') {
            // Breaks at the last space once a later word ends too far out. With advances of 1 and
            // a limit of 5, "aaa bbb" has width 7 at its end: "aaa" is stored, and 7 - (3 + 1) = 3
            // remains. A single word wider than the limit stays whole.
            if (width > widthLimit && line.end > line.first) {
                lines.push_back(line);
                width -= line.width + characters[line.end].advance;
                line.first = line.end + 1;
            }
            line = {line.first, i, width};
        }
        if (code == U'\n') {
            lines.push_back(std::exchange(line, {i + 1, i + 1, 0}));
            width = 0;
        } else {
            width += characters[i].advance;
        }
    }
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + kLineHeight * (lines.size() - 1)};
}

void TextLayout::Fit(engine::Vec2 room, const TextStyle& style) {
    // Smaller wrapped text breaks elsewhere, so its size is found in steps.
    constexpr float kShrinkStep = 0.95f;
    for (size = style.size;; size *= kShrinkStep) {
        const engine::Vec2 needed = BreakLines(style.wrap ? room.x / size : kNoLimit);
        // An empty text has width 0, which makes the first quotient infinite, so only the height
        // counts.
        const float largest = std::min(room.x / needed.x, room.y / needed.y);
        if (!style.shrinkToFit || !(size > largest)) return;
        // Without wrapping the lines do not depend on the size, so one division gives the exact
        // answer and the lines stay valid.
        if (!style.wrap) {
            size = largest;
            return;
        }
    }
}

}  // namespace desktop
