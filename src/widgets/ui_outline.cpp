#include "widgets/ui_outline.h"

#include <algorithm>

#include "engine/describe/fields.h"

namespace Vornic::UI::Widgets {

using engine::Vec2;

void UIOutline::Describe(engine::Fields<UIOutline>& fields) {
    ENGINE_FIELDS(fields, effectDistance, useGraphicAlpha);
    fields.AfterLoad([](UIOutline& outline) { outline.SetEffectDistance(outline.effectDistance); });
}

void UIOutline::SetEffectDistance(Vec2 distance) {
    effectDistance = glm::clamp(distance, -kMaxEffectDistance, kMaxEffectDistance);
}

void UIOutline::ModifyMesh(std::vector<engine::UiVertex>& vertices) const {
    constexpr std::array kSides{Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}};
    const std::size_t count = vertices.size();
    vertices.resize(count * (kSides.size() + 1));

    // Each pass hands the untouched mesh on to the next slot, and turns its own into a shadow.
    auto pass = vertices.begin();
    for (Vec2 side : kSides) {
        std::copy_n(pass, count, pass + count);
        for (const auto end = pass + count; pass != end; ++pass) {
            pass->position += engine::Vec3(effectDistance * side, 0);
            pass->color = engine::kBlack.WithAlpha(useGraphicAlpha ? pass->color.a : 1);
        }
    }
}

}  // namespace Vornic::UI::Widgets
