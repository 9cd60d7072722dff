/*
 * Fits an upright, centred area into the window and converts window positions into its pixels.
 */
#include "desktop/window/play_area.h"

namespace desktop {

namespace {

constexpr float kPhoneAspect = 9.0f / 16;
constexpr float kWidthInInches = 2.7f;

}  // namespace

PlayArea::PlayArea(glm::ivec2 firstSize) {
    const float aspect = static_cast<float>(firstSize.x) / firstSize.y;
    // A 3:4 first size keeps 0.75. A landscape one gets 0.5625.
    widestAspect = aspect < 1 ? std::max(aspect, kPhoneAspect) : kPhoneAspect;
    FitInto(firstSize);
}

void PlayArea::FitInto(glm::ivec2 windowPixels) {
    window = glm::max(windowPixels, 1);
    // A 1600 by 800 window gives an area 450 wide.
    size = {engine::Clamp(engine::RoundToInt(window.y * widestAspect), 1, window.x), window.y};
}

engine::Vec2 PlayArea::FromWindow(engine::Vec2 fraction) const {
    // The y axis is flipped to count from the bottom, as Corner does.
    return engine::Vec2(fraction.x, 1 - fraction.y) * engine::Vec2(window) - engine::Vec2(Corner());
}

float PlayArea::Density() const {
    // 540 pixels across give 200 per inch.
    return size.x / kWidthInInches;
}

}  // namespace desktop
