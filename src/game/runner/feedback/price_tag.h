#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

/// The price that floats over a gate or an item. Its owner says whether the price can be afforded.
class PriceTag : public engine::Component {
public:
    static void Describe(engine::Fields<PriceTag>& fields);

    void SetPrice(int price);
    /// Shows the affordable look, or the unaffordable one.
    void SetEnable(bool isEnable);
    /// Floats `yOffset` above this height in the world.
    void SetTagHeight(float y);
    void SetTextColor(engine::Color color);
    /// Shows the price as one to three stars in place of money.
    void EnableStarTag(int price);

private:
    float yOffset = 0;
    engine::Ref<engine::Object> greenTag;
    engine::Ref<engine::WorldText> greenText;
    engine::Ref<engine::Object> redTag;
    engine::Ref<engine::WorldText> redText;
    engine::Ref<engine::Object> cashItems;
    engine::Ref<engine::Object> starItems;  ///< Its children are the stars.
};
