#pragma once

#include "engine/ui/graphic.h"

namespace Vornic::UI::Widgets {

/// Draws four black copies of the graphic on its object behind it, shifted diagonally.
class UIOutline : public engine::VertexEffect {
public:
    static constexpr float kMaxEffectDistance = 600;

    static void Describe(engine::Fields<UIOutline>& fields);

    engine::Vec2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(engine::Vec2 distance);

    void ModifyMesh(std::vector<engine::UiVertex>& vertices) const override;

    bool useGraphicAlpha = true;

private:
    engine::Vec2 effectDistance{1, -1};
};

}  // namespace Vornic::UI::Widgets
