/*
 * Loads a sprite from its name in content: either an emoji, kept as text, or an SVG file, whose
 * root element gives the size and border. RootAttribute does the parsing for both, by searching
 * the text of the opening tag rather than reading the file as XML.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>
#include <iterator>
#include <sstream>

#include "engine/content/content.h"

namespace engine {
namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";

/// The numbers in an attribute of the SVG's root element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    // Only the root's opening tag is searched, so a width on an inner shape is not taken for the
    // picture's.
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = root.find(opening); at != std::string_view::npos; at = root.find(opening, at + 1)) {
        // Without a space before it the match is the tail of a longer name, as "width=" is in
        // "stroke-width=".
        if (!std::isspace(static_cast<unsigned char>(root[at - 1]))) continue;
        // The 1 skips the opening quote. Reading stops at the first thing that is no number, so
        // values must be parted by spaces: "0 0 64 32" gives four.
        std::istringstream text{std::string(root.substr(std::min(at + opening.size() + 1, root.size())))};
        return {std::istream_iterator<float>(text), {}};
    }
    return {};
}

Vec2 ReadSize(std::string_view svg, const ContentValue& value) {
    const auto width = RootAttribute(svg, "width");
    const auto height = RootAttribute(svg, "height");
    const auto viewBox = RootAttribute(svg, "viewBox");
    Vec2 size;
    if (viewBox.size() == 4) size = {viewBox[2], viewBox[3]};
    // Takes precedence over the viewBox, but only when both are there.
    if (width.size() == 1 && height.size() == 1) size = {width[0], height[0]};
    // Both sides must be above 0, because SpriteRenderer::DrawnSize divides by them.
    if (size.x <= 0 || size.y <= 0) value.Fail(fmt::format("{}.svg has no width and height", value.Text()));
    return size;
}

Vec4 ReadBorder(std::string_view svg, const ContentValue& value) {
    const auto border = RootAttribute(svg, "data-border");
    if (border.empty()) return {};
    if (border.size() == 1) return Vec4(border[0]);
    if (border.size() != 4) value.Fail(fmt::format("data-border of {}.svg takes one number or four", value.Text()));
    return {border[0], border[1], border[2], border[3]};
}

void ReadSprite(Sprite& sprite, const ContentValue& value) {
    sprite.name = value.Text();
    if (sprite.name.starts_with(kEmojiPrefix)) {
        sprite.emoji = sprite.name.substr(kEmojiPrefix.size());
        if (sprite.emoji.empty()) value.Fail("an emoji is missing after \"emoji:\"");
        // An emoji has no file, so its svg, size and border stay at their defaults.
        return;
    }
    std::optional<std::string> svg = Content::FindText(sprite.name + ".svg");
    if (!svg) value.Fail(fmt::format("there is no picture {}.svg", sprite.name));
    // Moved before the reads below, which look at the sprite's own copy.
    sprite.svg = std::move(*svg);
    sprite.size = ReadSize(sprite.svg, value);
    sprite.border = ReadBorder(sprite.svg, value);
}

}  // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.ReadWith(&ReadSprite);
}

}  // namespace engine
