/*
 * Describes a text's fields and builds the single quad that stands for it in the draw list.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/describe/fields.h"

namespace engine {

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>();
    ENGINE_FIELDS(fields, text, size, bold, align, verticalAlign, wrap, shrinkToFit, outline, outlineColor, shadow,
                  shadowColor);
}

void Text::BuildMesh(const Rect& rect, std::vector<UiVertex>& vertices) const {
    // No quad means no text run, so an empty text costs the host nothing.
    if (text.empty()) return;
    Quad quad;
    std::ranges::transform(kQuadCorners, quad.begin(), [&](Vec2 corner) {
        return UiVertex{{rect.Min() + rect.Size() * corner, 0}, corner, corner, color * tint};
    });
    AppendQuad(quad, vertices);
}

}  // namespace engine
