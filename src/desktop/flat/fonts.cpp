/*
 * Turns characters into glyphs in the atlas. A letter is drawn large by the font library, measured
 * into a small distance field and uploaded; an emoji is uploaded as the picture it is. GlyphOf
 * does all this on first use and remembers the result. Prepare can do the drawing ahead and hand
 * out the measuring as jobs, after which GlyphOf only has to finish. Metrics are divided by the
 * drawn size, so they count in text sizes.
 */
#include "desktop/flat/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace desktop {

namespace {

/// Letters are drawn this many times too large, to measure their distances finely.
constexpr int kOversampling = 4;
constexpr int kDrawnSize = Fonts::kGlyphTexels * kOversampling;
constexpr int kEmojiStrike = 109;  ///< The one size that the emoji font has.
constexpr SDL_Color kInk{255, 255, 255, 255};

sdl::Owned<TTF_Font> Open(const char* file, int size) {
    auto font = sdl::Own(TTF_OpenFont(file, size), TTF_CloseFont, fmt::format("Cannot open the font {}", file));
    // Hinting would bend the shapes to the pixel grid of the drawn size, which is not the size
    // they are shown at.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The joiner and the variation selectors, which only qualify their neighbours.
bool IsInvisible(char32_t character) {
    // Control characters, such as line breaks, count as well.
    return character < U' ' || character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F);
}

/// Finds how far points lie from the outline of a drawn letter.
class Outline {
public:
    explicit Outline(const Picture& drawnLetter) : letter(drawnLetter) {
        // Begins one pixel outside, so that ink touching the picture's border still gets an
        // outline there.
        for (int y = -1; y < letter.Size().y; ++y) {
            for (int x = -1; x < letter.Size().x; ++x) {
                AddCrossing({x, y}, {1, 0});
                AddCrossing({x, y}, {0, 1});
            }
        }
    }

    /// 0 far outside, a half on the outline and 1 deep inside.
    float FieldAt(glm::ivec2 pixel) const {
        // Both the point and the reach are whole numbers, so the limits below fall between rows of
        // crossings. The search relies on this, as crossings within a row are not sorted by
        // height.
        constexpr float kReach = Fonts::kReachTexels * kOversampling;
        const engine::Vec2 point(pixel);
        float nearest = kReach * kReach;
        // The crossings lie in rows, so only those of the rows within reach are looked at.
        auto crossing = std::ranges::partition_point(crossings, [&](engine::Vec2 c) { return c.y < point.y - kReach; });
        for (; crossing != crossings.end() && crossing->y < point.y + kReach; ++crossing) {
            nearest = std::min(nearest, glm::dot(*crossing - point, *crossing - point));
        }
        // The distance is capped at the reach, which keeps the result from 0 to 1. Half the reach
        // inside gives 0.75, half the reach outside 0.25.
        return 0.5f + std::copysign(std::sqrt(nearest), Ink(pixel)) / (2 * kReach);
    }

private:
    /// Above 0 inside the letter.
    float Ink(glm::ivec2 pixel) const {
        // Beyond the picture there is no ink. Subtracting 127.5 means that no pixel is exactly 0,
        // so each lies clearly inside or outside.
        const bool isOnPicture = glm::clamp(pixel, glm::ivec2(0), letter.Size() - 1) == pixel;
        return (isOnPicture ? letter.At(pixel.x, pixel.y).a : 0) - 127.5f;
    }

    void AddCrossing(glm::ivec2 pixel, glm::ivec2 step) {
        const float here = Ink(pixel), next = Ink(pixel + step);
        // Places the crossing where the ink would pass 0 between the two pixels: from 255 to 0 it
        // lies halfway.
        if (here * next < 0) crossings.push_back(engine::Vec2(pixel) + engine::Vec2(step) * (here / (here - next)));
    }

    // Only referred to, so the picture must outlive the outline.
    const Picture& letter;
    std::vector<engine::Vec2> crossings;
};

}  // namespace

// Decodes one UTF-8 character and removes it; the text must not be empty. The bytes E2 82 AC start
// with three ones, so three bytes make up U+20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte is left in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

Fonts::Library::Library() {
    // Fonts may only be opened after this and must be closed before TTF_Quit.
    if (TTF_Init() != 0) sdl::Fail("Cannot start the font library");
}

Fonts::Library::~Library() {
    TTF_Quit();
}

Fonts::Fonts(Atlas& glyphAtlas)
    : atlas(glyphAtlas),
      mediumFace{Open(PELLORY_FONT_MEDIUM, kDrawnSize)},
      boldFace{Open(PELLORY_FONT_BOLD, kDrawnSize)},
      emojiFont(Open(PELLORY_FONT_EMOJI, kEmojiStrike)) {}

// Looks for a prepared letter first, then in the face, then in the emoji font, and settles for a
// question mark. The result is stored under the character asked for, so the search happens once.
// Invisible characters keep the blank glyph.
const Glyph& Fonts::GlyphOf(char32_t character, bool bold) {
    Face& face = bold ? boldFace : mediumFace;
    const auto [entry, isNew] = face.glyphs.try_emplace(character);
    if (isNew && !IsInvisible(character)) {
        if (const auto drawn = face.prepared.find(character); drawn != face.prepared.end()) {
            entry->second = Finish(drawn->second);
            face.prepared.erase(drawn);
        } else if (TTF_GlyphIsProvided32(face.font.get(), character)) {
            entry->second = MakeLetter(face.font.get(), character);
        } else if (TTF_GlyphIsProvided32(emojiFont.get(), character)) {
            entry->second = MakeEmoji(character);
        } else {
            entry->second = MakeLetter(face.font.get(), U'?');
        }
    }
    return entry->second;
}

float Fonts::Kerning(char32_t left, char32_t right, bool bold) {
    Face& face = bold ? boldFace : mediumFace;
    // Both characters are packed into one key, the left one in the upper half, so the order of a
    // pair counts.
    const auto [entry, isNew] = face.kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = TTF_GetFontKerningSizeGlyphs32(face.font.get(), left, right) / float{kDrawnSize};
    return entry->second;
}

Picture Fonts::DrawEmoji(const std::string& emoji) const {
    const Picture drawn = Picture::FromSurface(TTF_RenderUTF8_Blended(emojiFont.get(), emoji.c_str(), kInk));
    Picture square(glm::ivec2(std::max(drawn.Size().x, drawn.Size().y)));
    // Centres the drawing: one of 120 by 100 is pasted 10 pixels in from the edge of a square of
    // 120.
    square.Paste(drawn, (square.Size() - drawn.Size()) / 2);
    return square;
}

// Skips what is already made or prepared, and characters that the face lacks. The letters are
// drawn here, one after the other, as they share a font; each job then only measures its own
// letter.
void Fonts::Prepare(std::string_view text, bool bold, std::vector<std::function<void()>>& jobs) {
    Face& face = bold ? boldFace : mediumFace;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (IsInvisible(character) || face.glyphs.contains(character) || face.prepared.contains(character) ||
            !TTF_GlyphIsProvided32(face.font.get(), character)) {
            continue;
        }
        DrawnLetter& drawn = face.prepared.emplace(character, DrawLetter(face.font.get(), character)).first->second;
        // The map holds each letter in a place of its own, which stays while the jobs run.
        if (drawn.letter.Size().x > 0) jobs.emplace_back([&drawn] { drawn.field = FieldOf(drawn); });
    }
}

// No job from Prepare may still be running, since the jobs refer to these entries.
void Fonts::DropPrepared() {
    mediumFace.prepared.clear();
    boldFace.prepared.clear();
}

Fonts::DrawnLetter Fonts::DrawLetter(TTF_Font* font, char32_t character) {
    glm::ivec2 min, max;
    int advance = 0;
    TTF_GlyphMetrics32(font, character, &min.x, &max.x, &min.y, &max.y, &advance);
    DrawnLetter drawn{.glyph = {.advance = advance / float{kDrawnSize}}, .letter = Picture()};
    // A space has no ink but does have an advance. Its empty picture tells the other methods to
    // make no field.
    if (min.x == max.x || min.y == max.y) return drawn;

    drawn.letter = Picture::FromSurface(TTF_RenderGlyph32_Blended(font, character, kInk));
    // Where the pen stands in the picture, with y counting upwards. A letter that reaches 3 pixels
    // to the left of the pen moves it to column 3.
    const glm::ivec2 pen(std::max(0, -min.x), drawn.letter.Size().y - std::max(TTF_FontAscent(font), max.y));
    const glm::ivec2 corner = min - kReachTexels * kOversampling;
    drawn.corner = pen + corner;
    // The extra texel makes up for the division rounding down: a width of 90 gives 22, and 23
    // texels cover 92 pixels.
    drawn.fieldSize = (max - min) / kOversampling + 2 * kReachTexels + 1;
    const engine::Vec2 from = engine::Vec2(corner) / float{kDrawnSize};
    const engine::Vec2 size = engine::Vec2(drawn.fieldSize) / float{kGlyphTexels};
    drawn.glyph.box = {from.x, from.y, size.x, size.y};
    return drawn;
}

Picture Fonts::FieldOf(const DrawnLetter& drawn) {
    const Outline outline(drawn.letter);
    Picture field(drawn.fieldSize);
    for (int y = 0; y < field.Size().y; ++y) {
        for (int x = 0; x < field.Size().x; ++x) {
            // Samples the middle of the 4 by 4 pixels that a texel stands for.
            const glm::ivec2 pixel = drawn.corner + glm::ivec2(x, y) * kOversampling + kOversampling / 2;
            field.At(x, y) = engine::Vec4(outline.FieldAt(pixel) * 255 + 0.5f);
        }
    }
    return field;
}

Glyph Fonts::MakeLetter(TTF_Font* font, char32_t character) {
    DrawnLetter drawn = DrawLetter(font, character);
    return Finish(drawn);
}

Glyph Fonts::Finish(DrawnLetter& drawn) {
    if (drawn.letter.Size().x == 0) return drawn.glyph;
    // Only measures here if no job has done so. The upload that follows changes the atlas, so it
    // is not part of the jobs.
    if (!drawn.field) drawn.field = FieldOf(drawn);
    drawn.glyph.region = atlas.Add(*drawn.field);
    return drawn.glyph;
}

Glyph Fonts::MakeEmoji(char32_t character) {
    constexpr engine::Rect kBox{0.03f, -0.17f, 1.1f, 1.04f};
    const Picture drawn = Picture::FromSurface(TTF_RenderGlyph32_Blended(emojiFont.get(), character, kInk));
    // The advance leaves the same gap on both sides: 1.1 + 2 * 0.03 = 1.16 text sizes.
    return {.region = atlas.Add(drawn), .box = kBox, .advance = kBox.width + 2 * kBox.x, .isEmoji = true};
}

}  // namespace desktop
