#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// A sprite, or without one a plain colour. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    /// Where a partly filled image starts. A radial fill starts at the top.
    ENGINE_MEMBER_ENUM(Fill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

    static void Describe(Fields<Image>& fields);

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// Gives the object's Box the sprite's own size.
    void SetNativeSize();
    const Sprite* ShownSprite() const { return stateSprite ? stateSprite.get() : sprite.get(); }

    void BuildMesh(const Rect& rect, std::vector<UiVertex>& vertices) const override;

    Asset<Sprite> sprite;
    Asset<Sprite> stateSprite;  ///< Shown in place of `sprite`: the look of a control's state.
    Fill fill = Fill::None;
    bool keepAspect = false;
    float borderScale = 1;  ///< Canvas units to a unit of the sprite's border.

private:
    float fillAmount = 1;
};

}  // namespace engine
