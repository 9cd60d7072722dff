/*
 * Draws small pieces of content offscreen and checks the pixels that come out. Draw builds a
 * canvas, steps the run once and keeps the captured picture, which At and Ink then read in pixels
 * from the middle of the screen, with y upwards. Sizes in the content are canvas units, two to a
 * pixel, so expected pixel sizes are half of those given.
 */
#include <fmt/format.h>

#include "desktop/offscreen_display.h"
#include "tests/support/test_run.h"

namespace {

using desktop::Picture;

constexpr glm::ivec3 kBlack{0}, kWhite{255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// Red in its upper left quarter and blue elsewhere.
constexpr const char* kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
    <rect width="64" height="64" fill="#00f"/><rect width="32" height="32" fill="#f00"/></svg>)";

/// A black screen of 540x960, on which a canvas unit is half a pixel.
class ScreenPicture : public testing::Test {
protected:
    /// Draws one object in a box that covers the middle 200x200 pixels.
    void Draw(std::string_view components) {
        // The black image behind the subject makes everything the subject leaves uncovered black,
        // which Ink relies on.
        engine::Object& canvas = run.Build(fmt::format(R"({{"Canvas": {{}}, "children": {{
            "Back": {{"Image": {{"color": "#000000"}}}},
            "Subject": {{"Box": {{"size": [400, 400]}}, {} }} }} }})",
                                                       components));
        run.Step();
        picture = display.Capture();
        // Removes the canvas so that the next Draw starts clean; the picture stays readable.
        canvas.DestroyNow();
    }

    /// By its offset from the middle of the screen.
    glm::ivec3 At(int x, int y) const { return picture.At(270 + x, 480 + y); }

    /// The smallest box around all that is not black, from the middle of the screen.
    engine::Rect Ink() const {
        // Starts beyond the screen on both sides, so the first coloured pixel sets both corners.
        // The 1 added to the maximum makes a single pixel 1 wide, not 0.
        glm::ivec2 min(1000), max(-1000);
        for (int y = -480; y < 480; ++y) {
            for (int x = -270; x < 270; ++x) {
                if (At(x, y) == kBlack) continue;
                min = glm::min(min, {x, y});
                max = glm::max(max, {x + 1, y + 1});
            }
        }
        const engine::Vec2 corner(min), size(max - min);
        return {corner.x, corner.y, size.x, size.y};
    }

    desktop::OffscreenDisplay display;
    TestRun run{{.files = {{"flag.svg", kFlag}}, .gameContent = false}};
    Picture picture;
};

TEST_F(ScreenPicture, ImagesShowTheRightWayUpWithTheirFillsAndEffects) {
    struct Case {
        const char* components;
        glm::ivec3 upperLeft, upperRight, lowerLeft;
    };
    // The three points lie in the middle of their quarters. A clockwise quarter thus shows in the
    // upper right alone, and red at an opacity of 0.2 over black gives 0.2 * 255 = 51.
    for (const auto& [components, upperLeft, upperRight, lowerLeft] : {
             Case{R"("Image": {"sprite": "flag"})", kRed, kBlue, kBlue},
             {R"("Image": {"sprite": "flag", "fill": "FromLeft", "fillAmount": 0.5})", kRed, kBlack, kBlue},
             {R"("Image": {"fill": "Clockwise", "fillAmount": 0.25})", kBlack, kWhite, kBlack},
             {R"("Image": {"color": [1, 0, 0, 0.2]})", {51, 0, 0}, {51, 0, 0}, {51, 0, 0}},
             {R"("Image": {"sprite": "flag", "material": {"_Progress": 0.5, "_EmptyColor": "#00FF00"}})", kGreen,
              kGreen, kBlue},
             {R"("Image": {"material": {"_BackColor": "#FF0000", "_ForeColor": "#00FF00",
                                        "_ForeColorProperties": [0.75, 0.3, 0.5, 0]}})",
              kRed, kGreen, kRed},
             {R"("Image": {"color": "#0000FF"},
                 "ShineSweep": {"band": {"position": 0.7, "width": 0.25, "brightness": 1, "slant": 0}})",
              kBlue, kWhite, kBlue},
         }) {
        SCOPED_TRACE(components);
        Draw(components);
        EXPECT_EQ(At(-50, 50), upperLeft);
        EXPECT_EQ(At(50, 50), upperRight);
        EXPECT_EQ(At(-50, -50), lowerLeft);
    }
}

TEST_F(ScreenPicture, TextIsCentredOrAlignedInItsBox) {
    Draw(R"("Text": {"text": "HOH", "size": 100, "color": "#FFFFFF"})");
    EXPECT_NEAR(Ink().Center().x, 0, 1.5);
    EXPECT_NEAR(Ink().Center().y, 0, 1.5);
    // A size of 100 units is 50 pixels, so capitals are 35 high, and soft edges add a little.
    EXPECT_NEAR(Ink().height, 36, 3) << "capitals are 0.7 of the size";
    EXPECT_EQ(At(0, 0), kBlack) << "the hole of the O";
    EXPECT_EQ(At(0, 15), kWhite);
    EXPECT_EQ(display.Stats().drawCalls, 4)
        << "the sky, the two passes of its edges that a world without fades needs, and then glyphs and images together";

    Draw(R"("Text": {"text": "H", "size": 100, "color": "#FFFFFF", "align": "Left", "verticalAlign": "Top"})");
    // The box begins at x -100 and ends at y 100; the glyph keeps a small distance from both.
    EXPECT_NEAR(Ink().x, -97, 3);
    EXPECT_NEAR(Ink().Max().y, 93, 3);
}

TEST_F(ScreenPicture, LongTextWrapsOrShrinksToStayInItsBox) {
    for (const bool wrap : {false, true}) {
        Draw(fmt::format(R"("Text": {{"text": "To have and to hold, from this day on 💍", "size": 160,
                                      "color": "#FFFFFF", "wrap": {}}})",
                         wrap));
        EXPECT_GT(Ink().width, 150);
        EXPECT_LE(Ink().width, 202);
        // At 160 units the text is far too wide for one line. Unwrapped it shrinks until it fits,
        // to some 12 pixels high; wrapped it fills several lines.
        EXPECT_THAT(Ink().height, wrap ? testing::FloatNear(160, 42) : testing::FloatNear(12, 6));
    }
}

TEST_F(ScreenPicture, AnOutlineWidensTextByItsWidth) {
    Draw(R"("Text": {"text": "H", "size": 200, "color": "#FFFFFF"})");
    const engine::Rect plain = Ink();
    Draw(R"("Text": {"text": "H", "size": 200, "color": "#FFFFFF", "outline": 16, "outlineColor": "#FF0000"})");
    // The outline is 16 units, or 8 pixels, on each side, which adds 16 pixels to the width. A
    // point 3 pixels left of the plain letter therefore lies within it.
    EXPECT_NEAR(Ink().width, plain.width + 16, 2);
    EXPECT_EQ(At(static_cast<int>(plain.x) - 3, 0), kRed);
}

}  // namespace
