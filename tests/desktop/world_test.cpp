/*
 * Builds small scenes from JSON in front of one camera, renders them off screen and checks the
 * colours of single pixels, or the counts of draw calls and triangles. Draw replaces the scene
 * under test, runs a frame and captures it into `picture`, which At then reads in world units. The
 * picture is a copy of one moment, so a test that changes an object or a setting afterwards has to
 * call Redraw before it looks again. Expected colours are exact where unlit materials are used,
 * and looser where light or smoothing has a say.
 */
#include <fmt/format.h>
#include <algorithm>

#include "desktop/offscreen_display.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "tests/support/test_run.h"

namespace {

constexpr glm::ivec3 kBlack{0}, kWhite{255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// Red in its upper left quarter and blue elsewhere.
constexpr const char* kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
    <rect width="64" height="64" fill="#00f"/><rect width="32" height="32" fill="#f00"/></svg>)";

/// A camera 10 before the origin under a black sky. At z = 0 a unit is 48 pixels.
class WorldPicture : public testing::Test {
protected:
    // The members below are already built when this runs, so the camera and sky go into the
    // finished run. The black sky and fog make kBlack mean that nothing is drawn at a pixel.
    WorldPicture() {
        run.Build(R"({"at": [0, 0, -10], "Camera": {"fieldOfView": 90},
                      "Atmosphere": {"settings": {"sky": "black", "fogColor": "black", "sunAngles": [0, 45, 0]}}})");
    }

    // The previous subject goes first, so that a loop over cases never sees two of them in one
    // picture. What a test builds through `run` directly is left standing between calls. The
    // returned reference is good until the next Draw.
    engine::Object& Draw(std::string_view json) {
        if (subject) subject->DestroyNow();
        subject = run.Build(json);
        Redraw();
        return *subject;
    }
    // The step comes before the capture, so that changes made since the last frame have reached
    // the scene by the time it is drawn.
    void Redraw() {
        run.Step();
        picture = display.Capture();
    }
    // Rows count upwards from the bottom: At(-1, 1) reads pixel (222, 528), which is left of the
    // middle and above it. The scale holds at z = 0 only; a thing at z = -1 is 9 from the camera
    // and takes 480 / 9 = 53 pixels a unit.
    glm::ivec3 At(float x, float y) const {
        return picture.At(270 + engine::RoundToInt(48 * x), 480 + engine::RoundToInt(48 * y));
    }

    // Declared before `run`, which is given its address: members are built in this order and
    // destroyed in the reverse one, so the display outlives the run that draws on it.
    desktop::OffscreenDisplay display;
    TestRun run{{.files = {{"flag.svg", kFlag}}, .gameContent = false, .display = &display}};
    engine::Ref<engine::Object> subject;
    desktop::Picture picture;
};

TEST_F(WorldPicture, NothingIsMirroredOrUpsideDown) {
    // Six ways to put the same picture on the screen, with red in the upper left quarter only, so
    // that a flip along either axis shows. The second is turned away and has to come round by
    // faceCamera. The last has a negative scale, which turns its triangles inside out and carries
    // the red ball from x = 1 to x = -1.
    for (const char* json : {
             R"({"SpriteRenderer": {"sprite": "flag", "size": [4, 4]}})",
             R"({"turn": [0, 180, 0], "SpriteRenderer": {"sprite": "flag", "size": [4, 4], "faceCamera": true}})",
             R"({"ParticleSystem": {"playOnEnable": true, "burst": 1, "speed": 0, "size": 4, "sprite": "flag"}})",
             R"({"MeshRenderer": {"mesh": {"quad": 4}, "material": {"shader": "Unlit", "_MainTex": "flag"}}})",
             R"({"MeshRenderer": {"mesh": {"box": [4, 4, 1]}, "material": {"shader": "Unlit", "_MainTex": "flag"}}})",
             R"({"scale": [-1, 1, 1], "MeshRenderer": {"material": {"shader": "Unlit"}, "mesh": [
                 {"quad": 4, "color": "#0000FF"}, {"sphere": 0.5, "at": [1, 1, 0], "color": "#FF0000"}]}})",
         }) {
        SCOPED_TRACE(json);
        Draw(json);
        EXPECT_EQ(At(-1, 1), kRed);
        EXPECT_EQ(At(1, 1), kBlue);
        EXPECT_EQ(At(-1, -1), kBlue);
        // A shape 4 wide ends near x = 2, so this also catches one that is drawn too large.
        EXPECT_EQ(At(3, 0), kBlack);
    }
}

TEST_F(WorldPicture, AScrolledTextureWrapsRound) {
    for (const char* json : {
             R"({"ParticleSystem": {"playOnEnable": true, "burst": 1, "speed": 0, "size": 4,
                                    "material": {"_MainTex": "flag", "_MainTex_ST": [1, 1, 0.25, 0.5]}}})",
             R"({"MeshRenderer": {"mesh": {"quad": 4},
                                  "material": {"shader": "Unlit", "_MainTex": "flag", "_MainTex_ST": [1, 1, 0.25, 0.5]}}})",
         }) {
        SCOPED_TRACE(json);
        Draw(json);
        // With the offset, u is x / 4 + 0.75 and v is y / 4 + 1. At (-1.5, -1) that gives (0.375,
        // 0.75), in the red quarter. At x = 1.5, u is 1.125 and has to wrap to 0.125 to be red
        // again; clamped to the edge it would be blue. At (-1.5, 1), v is 1.25 and wraps to 0.25,
        // which is blue.
        EXPECT_THAT((std::array{At(-1.5f, -1), At(0, -1), At(1.5f, -1), At(-1.5f, 1)}),
                    testing::ElementsAre(kRed, kBlue, kRed, kBlue));
    }
}

TEST_F(WorldPicture, EdgesAreSmoothedAndEvenAreasLeftAlone) {
    // A shallow slope makes the longest stairs.
    Draw(R"({"turn": [0, 0, 4], "MeshRenderer": {"mesh": {"quad": 4}, "material": {"shader": "Unlit"}}})");
    // The middle of the square and the empty sky must keep their exact colours, or the smoothing
    // has blurred more than edges.
    EXPECT_EQ(At(0, 0), kWhite);
    EXPECT_EQ(At(3, 0), kBlack);

    int greys = 0;
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            const glm::ivec3 pixel = picture.At(x, y);
            // One channel is enough, as white on black gives equal ones. The bounds leave out
            // pixels that are all but black or white. At 4 degrees a stair is about 14 pixels
            // long, so smoothing only the corners of the stairs would leave far fewer greys than
            // the count below asks for.
            greys += pixel.r > 8 && pixel.r < 247;
        }
    }
    EXPECT_GT(greys, 4 * 150) << "along each of the square's sides, of 192 pixels";
}

TEST_F(WorldPicture, NearHidesFarAndSeeThroughThingsLayerByDistance) {
    Draw(R"({"children": {
        "Glass":  {"at": [0, 0, -2], "MeshRenderer": {"mesh": {"quad": [9, 0.5]}, "material": {"shader": "Unlit", "_Color": [0, 1, 0, 0.2]}}},
        "Near":   {"at": [0, 0, -1], "MeshRenderer": {"mesh": {"quad": 2}, "material": {"shader": "Unlit", "_Color": "#FF0000"}}},
        "Sprite": {"SpriteRenderer": {"sprite": "flag", "size": [5, 5]}},
        "Far":    {"at": [0, 0, 1], "MeshRenderer": {"mesh": {"quad": 9}, "material": {"shader": "Unlit"}}} }})");

    // The points step outwards, past one shape after another: Near reaches about 1.1 from the
    // middle as seen at z = 0, the sprite 2.5 and Far 4.1. The glass is a strip that ends 0.31
    // above and below the middle, so it touches the last point alone.
    EXPECT_EQ(At(0.5f, -0.8f), kRed);
    EXPECT_EQ(At(2, -2), kBlue);
    EXPECT_EQ(At(3.5f, -2), kWhite);
    // Green at 0.2 over the sprite's blue: 0.2 * 255 = 51 and 0.8 * 255 = 204. The glass is listed
    // first but has to be blended after the sprite behind it.
    EXPECT_EQ(At(2, 0), glm::ivec3(0, 51, 204));
}

TEST_F(WorldPicture, TheFactorDrivesEachShader) {
    struct Case {
        const char* material;
        float factor;
        bool upperLeftShows, lowerRightShows;
    };
    // The flag serves as the map: its red quarter outlasts the rest, so at 0.5 the upper left
    // still stands while the lower right has gone.
    constexpr const char* kDissolve = R"("shader": "Dissolve", "_DissolveMap": "flag")";
    constexpr const char* kLayers = R"("shader": "TwoLayer", "_Color": "black", "_ColorS": "white")";
    for (const auto& [material, factor, upperLeftShows, lowerRightShows] : {
             // The first entry names its type, from which the type of the whole list is deduced;
             // the others can then be plain braces.
             Case{kDissolve, 0, true, true},
             {kDissolve, 0.5f, true, false},
             {kDissolve, 1, false, false},
             {kLayers, 0, false, false},
             {kLayers, 1, true, true},
             {R"("shader": "Wall")", 1, true, true},
             {R"("shader": "Wall")", 0, false, false},
             {R"("shader": "Zone")", 0.73f, true, true},
             {R"("shader": "Zone")", 0.5f, false, false},
         }) {
        SCOPED_TRACE(fmt::format("{} at {}", material, factor));
        Draw(fmt::format(R"({{"MeshRenderer": {{"mesh": {{"quad": 4}}, "material": {{ {} }} }} }})", material));
        // Draw has already taken a picture without this factor, so the override shows only after
        // another Redraw.
        subject->Get<engine::MeshRenderer>().Overrides().SetFloat("_Factor", factor);
        Redraw();
        EXPECT_EQ(At(-1, 1).r > 128, upperLeftShows);
        EXPECT_EQ(At(1, -1).r > 128, lowerRightShows);
    }
}

TEST_F(WorldPicture, AShadowFallsAwayFromTheSunUntilShadowsAreSwitchedOff) {
    Draw(R"({"children": {"Wall": {"MeshRenderer": {"mesh": {"quad": 10}}},
                          "Ball": {"at": [0, 1, -2], "MeshRenderer": {"mesh": {"sphere": 0.5}}} }})");
    // The sun's heading of 45 degrees moves its light as far to the right as away from the camera.
    // From the ball at z = -2 to the wall at z = 0 that is 2 to the right, so the shadow lies
    // round (2, 1). The points at (-2, 1) and (2, -1) are clear of it and of the ball.
    const int sunlit = At(-2, 1).r;
    EXPECT_LT(At(2, 1).r, sunlit - 30);
    EXPECT_NEAR(At(2, -1).r, sunlit, 5);

    engine::RenderSettings::Current().shadows = false;
    Redraw();
    EXPECT_NEAR(At(2, 1).r, sunlit, 5);
}

TEST_F(WorldPicture, ABlendGoesOnBeyondTheSecondShape) {
    // The weight is in hundredths. From a width of 1 towards 2, a weight of 300 gives 1 + 3 * (2 -
    // 1) = 4, so the edge is at x = 2; a weight held at 100 would stop at x = 1.
    Draw(R"({"MeshRenderer": {"blendWeight": 300, "material": {"shader": "Unlit"},
                              "mesh": {"quad": 1, "blend": {"quad": [2, 1]}}}})");
    EXPECT_EQ(At(1.9f, 0), kWhite);
    EXPECT_EQ(At(2.1f, 0), kBlack);
}

TEST_F(WorldPicture, BeyondItsFarDistanceAMeshGivesWayToItsFarMeshOrToNothing) {
    // Ends in a comma, so that the JSON stays valid whether this is put in or left empty.
    constexpr const char* kFarMesh = R"("farMesh": {"quad": 2, "color": "#0000FF"},)";
    // The mesh is 10 from the camera, so 10.5 is not reached yet and 9.5 is passed. A distance of
    // 0 means no limit, even with a far mesh at hand.
    for (const auto& [distance, hasFarMesh, seen] : {std::tuple{0.0f, true, kRed},
                                                     {10.5f, true, kRed},
                                                     {9.5f, true, kBlue},
                                                     {10.5f, false, kRed},
                                                     {9.5f, false, kBlack}}) {
        SCOPED_TRACE(fmt::format("far from {}, far mesh {}", distance, hasFarMesh));
        Draw(fmt::format(R"({{"MeshRenderer": {{"mesh": {{"quad": 2, "color": "#FF0000"}}, "farDistance": {}, {}
                                               "material": {{"shader": "Unlit"}}}}}})",
                         distance, hasFarMesh ? kFarMesh : ""));
        EXPECT_EQ(At(0, 0), seen);
    }
}

TEST_F(WorldPicture, CopiesShareACallAndWhatIsOutOfSightCostsNothing) {
    // Shadows would be drawn in calls of their own and blur the count.
    engine::RenderSettings::Current().shadows = false;
    Draw("{}");
    // What a frame costs with nothing in it, taken off the counts below so that they hold the new
    // objects alone.
    const desktop::DrawStats empty = display.Stats();
    Draw(R"({"children": {
        "Seen": {"repeat": {"count": 3, "step": [2, 0, 0]},
                 "MeshRenderer": {"mesh": {"quad": 1}, "material": {"shader": "Unlit", "_Color": ["= i == 0 ? 1 : 0", "= i == 1 ? 1 : 0", "= i == 2 ? 1 : 0", 1]}}},
        "Behind": {"at": [0, 0, -20], "MeshRenderer": {"mesh": {"sphere": 1}}},
        "InFog":  {"at": [0, 0, 200], "MeshRenderer": {"mesh": {"sphere": 1}}} }})");

    // Three quads of two triangles each, in one call although their colours differ. A ball that
    // was not skipped would add to both counts: one stands 10 behind the camera, the other 210
    // ahead of it, deep in the fog.
    EXPECT_EQ(display.Stats().drawCalls - empty.drawCalls, 1);
    EXPECT_EQ(display.Stats().triangles - empty.triangles, 6);
    EXPECT_THAT((std::array{At(0, 0), At(2, 0), At(4, 0)}), testing::ElementsAre(kRed, kGreen, kBlue));
}

TEST_F(WorldPicture, WhatTheTargetHasPassedGoesButNotFloorsOrPeople) {
    // The rig takes the main camera to the virtual one. From the target at y = -2 the offset of
    // (0, 2, -10) leads back to (0, 0, -10), where the camera stood already, so At keeps its
    // scale.
    engine::Camera::Main()->Owner().Add<engine::CameraRig>();
    run.Build(R"({"children": {"Target": {"at": [0, -2, 0]}, "Eye": {
        "VirtualCamera": {"follow": "../Target", "followOffset": [0, 2, -10], "fieldOfView": 90, "clearBehind": 1}}}})");
    // Gives the member without the braces of an object, so that a case can set a place before it;
    // the loop adds the braces.
    const auto box = [](std::string_view size) {
        return fmt::format(R"("MeshRenderer": {{"mesh": {{"box": {}}}, "material": {{"shader": "Unlit"}}}})", size);
    };
    struct Case {
        const char* what;
        std::string json;
        float y;
        bool shows;
    };
    for (const auto& [what, json, y, shows] : std::vector<Case>{
             {"a door ahead", R"("at": [0, 0, 1], )" + box("[2, 2, 1]"), 0, true},
             {"a door behind", R"("at": [0, 0, -3], )" + box("[2, 2, 1]"), 0, false},
             // Its near side is 1.1 behind, its middle 0.6: it goes whole rather than hang half faded.
             {"a door that the clearing has reached", R"("at": [0, 0, -0.6], )" + box("[2, 2, 1]"), 0, false},
             {"a person behind", R"("at": [0, 0, -3], "NeverCleared": {}, )" + box("[2, 2, 1]"), 0, true},
             {"a sprite behind", R"("at": [0, 0, -3], "SpriteRenderer": {"sprite": "flag"})", 0, false},
             // Its own place is not reached yet, but that of the item it is a part of is.
             {"a halo beyond an item that has gone",
              R"("at": [0, 0, -1.5], "children": {"Halo": {"at": [0, 0, 1], "SpriteRenderer": {"sprite": "flag"}}})", 0,
              false},
             {"a sprite ahead, far from what holds it",
              R"("at": [0, 0, -3], "children": {"Sign": {"at": [0, 0, 3.5], "SpriteRenderer": {"sprite": "flag"}}})", 0,
              true},
             // At z = -3 the floor's middle is 2 / 7 of the half height below the centre.
             {"paint on the floor behind",
              R"("at": [0, -2, -3], "turn": [90, 0, 0], "SpriteRenderer": {"sprite": "flag", "size": [2, 2]})", -2.86f,
              true},
             {"an item's mark on the floor behind",
              R"("at": [0, -2, -3], "turn": [90, 0, 0],
                 "SpriteRenderer": {"sprite": "flag", "size": [2, 2], "paint": false})",
              -2.86f, false},
             {"a walk overhead", R"("at": [0, 1, -4], )" + box("[2, 0.2, 4]"), 2, false},
             {"a road that comes down", R"("at": [0, -2, 0], "turn": [15, 0, 0], )" + box("[6, 0.2, 12]"), -2, true},
         }) {
        SCOPED_TRACE(what);
        Draw("{" + json + "}");
        // Draw runs a single frame, so the clearing must have its full effect in the first one.
        // Whatever is not black counts as shown, since the flag may give red or blue at the point.
        EXPECT_EQ(At(0, y) != kBlack, shows);
    }
}

TEST_F(WorldPicture, AClearingThatReachesAheadTakesWhatStandsThereButLeavesTheFloor) {
    engine::Camera::Main()->Owner().Add<engine::CameraRig>();
    run.Build(R"({"children": {"Target": {"at": [0, -2, 0]}, "Eye": {
        "VirtualCamera": {"follow": "../Target", "followOffset": [0, 2, -10], "fieldOfView": 90, "clearBehind": -2.6}}}})");
    // A road with a rail along its side, which makes it reach above the kerb; its top is at the target's feet.
    constexpr const char* kRoad = R"({"at": [0, -2.1, 0], "MeshRenderer": {"material": {"shader": "Unlit"}, "mesh": [
        {"box": [6, 0.2, 12], "round": 0}, {"box": [0.2, 1.6, 12], "round": 0, "at": [2.9, 0.8, 0]}]}})";
    // Between 1.4 and 2.6 ahead of the target: the floor there was cut once a clearing reached that far.
    for (const float y : {-1.72f, -1.7f, -1.68f}) {
        // A lower point on the screen meets the road nearer to the camera. At -1.7 the line of
        // sight falls 0.17 a unit and is 2 down after 11.76, which is 1.76 beyond the target.
        SCOPED_TRACE(fmt::format("the road at {}", y));
        Draw(kRoad);
        EXPECT_EQ(At(0, y), kWhite);
        EXPECT_EQ(At(0.5f, y), kWhite);
    }
    Draw(R"({"at": [0, 0, 1.5], "MeshRenderer": {"mesh": {"box": [2, 2, 1]}, "material": {"shader": "Unlit"}}})");
    // The box reaches from 1 to 2 ahead of the target, short of 2.6, so it goes although it stands
    // beyond the target.
    EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(WorldPicture, APostOnTheRoadBehindFadesOnlyForACameraThatTakesTheFloorAsLevel) {
    engine::Camera::Main()->Owner().Add<engine::CameraRig>();
    engine::Object& scene = run.Build(R"({"children": {"Target": {"at": [0, -2, 0]}, "Eye": {
        "VirtualCamera": {"follow": "../Target", "followOffset": [0, 2, -10], "fieldOfView": 90, "clearBehind": 1}}}})");
    auto& eye = scene.FindChild("Eye")->Get<engine::VirtualCamera>();
    // A road whose top is at the target's feet, with a red post on it 3 behind the target, a metre high: within the
    // rise that a floor may have there, but well above the kerb.
    constexpr const char* kRoad = R"({"at": [0, -2.1, 0], "MeshRenderer": {"material": {"shader": "Unlit"}, "mesh": [
        {"box": [6, 0.2, 12], "round": 0},
        {"box": [0.4, 1, 0.4], "round": 0, "at": [0, 0.6, -3], "color": "#FF0000"}]}})";
    for (const float slope : {0.35f, 0.0f}) {
        SCOPED_TRACE(fmt::format("a floor that may rise {}", slope));
        // Over the 3 between post and target, a slope of 0.35 allows a rise of 1.05, more than the
        // post's height of 1, so the post passes for floor. With 0 only what lies under the kerb
        // does. It is set before Draw, whose frame puts it to use.
        eye.floorSlope = slope;
        Draw(kRoad);
        // The post's upper part, 0.8 above the feet, and its foot, under the kerb.
        EXPECT_EQ(At(0, -1.71f) == kRed, slope > 0);
        EXPECT_EQ(At(0, -2.6f), kRed);
    }
}

TEST_F(WorldPicture, WhatIsSmallInThePictureTakesFewerTrianglesAndKeepsItsOutlineAndColours) {
    display.WarmUp();
    engine::Object& balls = Draw(R"({"MeshRenderer": {"material": {"shader": "Unlit"}, "castShadows": false, "mesh": [
        {"sphere": 2, "detail": 2, "at": [-2, 0, 0], "color": "#ff0000"},
        {"sphere": 2, "detail": 2, "at": [2, 0, 0], "color": "#0000ff"}]}})");
    // The triangles of the full mesh, three indices to each, as the measure for the simplified
    // one.
    const int whole = static_cast<int>(balls.Get<engine::MeshRenderer>().mesh->indices.size() / 3);
    // At a tenth of the size each ball has a radius of 0.2, under 10 pixels. Redraw keeps this
    // same object, where Draw would build a new one at full size.
    balls.SetLocalScale(engine::Vec3(0.1f));
    Redraw();

    EXPECT_LT(display.Stats().triangles, whole / 4);
    for (const float y : {-0.15f, 0.0f, 0.15f}) {
        EXPECT_EQ(At(-0.2f, y), kRed);
        EXPECT_EQ(At(0.2f, y), kBlue);
    }
    // Just above the ball's top at 0.2, so an outline that swells as triangles are dropped is
    // caught.
    EXPECT_EQ(At(0.2f, 0.25f), kBlack);
}

TEST_F(WorldPicture, WhatIsThinnerThanAPixelStaysUnbrokenAndFaint) {
    struct Case {
        const char* mesh;
        // The true width at 48 pixels a unit: a radius of 0.002 is 0.004 across, or 0.19 pixels,
        // and the box's 0.003 is 0.14.
        float pixelsWide;
    };
    // Each crosses the picture at a slant, from x = -4 to 4.
    constexpr Case kThinParts[] = {
        {R"({"tube": [[-4, -0.5, 0], [4, 0.5, 0]], "radius": 0.002, "smooth": false})", 0.19f},
        {R"({"cylinder": [0.002, 8.1], "turn": [0, 0, -83]})", 0.19f},
        {R"({"capsule": 0.002, "from": [-4, 0.5, 0], "to": [4, -0.5, 0]})", 0.19f},
        {R"({"box": [8.1, 0.003, 0.003], "round": 0, "turn": [0, 0, 7]})", 0.14f},
    };
    constexpr int kRows = 40;  // above and below the middle, which the parts stay within
    for (const auto& [mesh, pixelsWide] : kThinParts) {
        for (const bool seeThrough : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, see-through: {}", mesh, seeThrough));
            // An alpha of 0.999 looks the same as white but makes the material see-through, so
            // both ways of drawing are held to the same numbers.
            Draw(fmt::format(R"({{"MeshRenderer": {{"castShadows": false, "mesh": {}, "material": {{"shader": "Unlit",
                "_Color": {} }} }} }})",
                             mesh, seeThrough ? "[1, 1, 1, 0.999]" : "\"white\""));
            int gaps = 0, brightest = 0, sum = 0, columns = 0;
            // From x = -3 to 3, well inside the ends at 4, so that an end is not taken for a gap.
            for (int x = 270 - 3 * 48; x <= 270 + 3 * 48; ++x, ++columns) {
                int column = 0;
                for (int y = 480 - kRows; y <= 480 + kRows; ++y) {
                    const int red = picture.At(x, y).r;
                    column = std::max(column, red);
                    sum += red;
                }
                // A column whose brightest pixel is almost black is a break in the line.
                gaps += column < 8;
                brightest = std::max(brightest, column);
            }
            EXPECT_EQ(gaps, 0);
            // As much light as its own width would let through, spread over a pixel or two.
            EXPECT_LT(brightest, 128);
            // The mean light of a column against that of a fully white strip as wide as the part.
            // For 0.19 pixels that is 255 * 0.19 = 48, give or take a quarter.
            EXPECT_NEAR(static_cast<float>(sum) / static_cast<float>(columns) / (255 * pixelsWide), 1, 0.25f);
        }
    }
}

TEST_F(WorldPicture, ADebugLineShowsThroughThingsForOneFrame) {
    Draw(R"({"at": [0, 0, -1], "MeshRenderer": {"mesh": {"quad": 4}, "material": {"shader": "Unlit"}}})");
    engine::DebugLines::Draw({-1, 0, 0}, {1, 0, 0}, engine::kRed);
    // Captured without a step, because the line lasts for one frame and Redraw would move on to
    // the next. The quad is nearer than the line, so green falls at the middle only if the line is
    // drawn over it.
    picture = display.Capture();
    EXPECT_LT(At(0, 0).g, 128);

    Redraw();
    EXPECT_EQ(At(0, 0), kWhite);
}

}  // namespace
