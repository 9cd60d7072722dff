/*
 * Shows a price on one of two tags, affordable or not, or as stars instead of money. The price and
 * the text colour go to both texts, so SetEnable can switch tags at any time without writing them
 * again.
 */
#include "game/runner/feedback/price_tag.h"

#include "engine/describe/fields.h"
#include "engine/render/renderer.h"

void PriceTag::Describe(engine::Fields<PriceTag>& fields) {
    ENGINE_FIELDS(fields, yOffset, greenTag, greenText, redTag, redText, cashItems, starItems);
}

void PriceTag::SetPrice(int price) {
    greenText->SetText(std::to_string(price));
    redText->SetText(greenText->GetText());
}

void PriceTag::SetEnable(bool isEnable) {
    greenTag->SetActive(isEnable);
    redTag->SetActive(!isEnable);
}

void PriceTag::SetTagHeight(float y) {
    const engine::Vec3 position = Owner().Position();
    // Only the height changes; x and z stay where they were.
    Owner().SetPosition({position.x, y + yOffset, position.z});
}

void PriceTag::SetTextColor(engine::Color color) {
    greenText->color = color;
    redText->color = color;
}

void PriceTag::EnableStarTag(int price) {
    constexpr int kTwoStarPrice = 76;
    constexpr int kThreeStarPrice = 126;
    // A price of 75 gives one star, 76 and 125 give two, and 126 gives three.
    const int stars = price >= kThreeStarPrice ? 3 : price >= kTwoStarPrice ? 2 : 1;

    cashItems->Hide();
    starItems->Show();
    // Sibling indices start at 0, so for two stars children 0 and 1 are shown and the rest hidden.
    for (engine::Object* star : starItems->Children()) star->SetActive(star->SiblingIndex() < stars);
}
