/*
 * Builds canvases from JSON and checks where boxes land, how layouts arrange children, who
 * receives taps and what gets drawn. UiScene is a TestRun with one canvas, and its index operator
 * finds objects by name. Box sizes and local positions are in canvas units, while PlaceOf, taps
 * and screen centres are in pixels, with y pointing up. Changes to layouts and input take effect
 * as the scene is stepped, so tests step between an action and its check.
 */
#include <fmt/core.h>

#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

/// A canvas on a screen of 540 x 960, so a unit is half a pixel.
struct UiScene : TestRun {
    // The text is spliced between the braces of "children", so callers pass bare members. The base
    // class is set up before root, so Build can already be used here.
    explicit UiScene(std::string_view children)
        : root(Build(fmt::format(R"({{"Canvas": {{}}, "children": {{{}}}}})", children))) {}

    Object& operator[](std::string_view name) { return *root.FindNamed(name); }
    /// In screen pixels.
    Rect PlaceOf(std::string_view name) {
        const Object& object = (*this)[name];
        // World coordinates on a screen canvas are pixels, so turning two opposite corners into
        // world space is enough for a box that is not rotated.
        const Vec3 min = object.ToWorld({RectOf(object).Min(), 0});
        const Vec3 max = object.ToWorld({RectOf(object).Max(), 0});
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Object& root;
};

constexpr Vec2 kMiddle{270, 480};

TEST(UiBox, HangsFromItsAnchors) {
    // A box is 100 x 100 units with its pivot in the middle unless told otherwise, which makes 50
    // x 50 pixels. For "topRight" the offset of (-100, -50) puts the middle at (490, 935) and the
    // corner at (465, 910). Margins go left, bottom, right, top, and with "stretch" on x only the
    // horizontal ones count. An inactive box still has a place, and an object without a Box fills
    // its parent.
    const std::pair<const char*, Rect> cases[] = {
        {R"("Box": {"size": [200, 100]})", {220, 455, 100, 50}},
        {R"("Box": {"anchor": "topRight"}, "at": [-100, -50, 0])", {465, 910, 50, 50}},
        {R"("Box": {"anchor": "bottom", "pivot": "bottomLeft"})", {270, 0, 50, 50}},
        {R"("Box": {"margin": [20, 40, 60, 80]})", {10, 20, 500, 900}},
        {R"("Box": {"anchor": "top", "pivot": "topLeft", "stretch": "x", "margin": 20})", {10, 910, 520, 50}},
        {R"("active": false, "Box": {"anchor": "left"})", {-25, 455, 50, 50}},
        {"", {0, 0, 540, 960}},
    };
    for (const auto& [object, place] : cases) {
        UiScene scene(fmt::format(R"("Group": {{"children": {{"It": {{{}}}}}}})", object));
        EXPECT_EQ(scene.PlaceOf("It"), place) << object;
    }
}

TEST(UiBox, KeepsItsOffsetWhenMovedCopiedAndTheScreenChanges) {
    UiScene scene(R"("It": {"Box": {"anchor": "topRight"}})");
    // Translate takes pixels, so the offset is (-80, -120) units. On the wider screen a unit is a
    // whole pixel, as 1080 is twice 540; the extra height does not enlarge it. That gives 1080 -
    // 80 = 1000 and 2400 - 120 = 2280.
    scene["It"].Translate({-40, -60, 0});
    const Object& copy = Copy(scene["It"], {.parent = &scene.root});

    scene.host.screenSize = {1080, 2400};
    scene.Step();

    EXPECT_EQ(ScreenCenterOf(scene["It"]), Vec2(1000, 2280));
    EXPECT_EQ(ScreenCenterOf(copy), Vec2(1000, 2280));
}

TEST(UiLayout, LinesUpTheShownChildren) {
    struct Case {
        const char* layout;
        Vec2 first, last, size;
    };
    // Item 1 is hidden, so three items of 100 are placed. With a spacing of 20 a row steps by 120.
    // The column starts at -500 + 10 + 50 = -440 and 300 - 10 - 50 = 240, then goes down by 100.
    // The grid puts its third item at the left of the second row, and "fit" shrinks the box to 2 *
    // 100 + 20 + 2 * 5 = 230.
    for (auto [layout, first, last, size] :
         {Case{R"("spacing": 20)", {-120, 0}, {120, 0}, {1000, 600}},
          {R"("kind": "Column", "align": [0, 1], "padding": 10)", {-440, 240}, {-440, 40}, {1000, 600}},
          {R"("kind": "Grid", "columns": 2, "spacing": 20, "padding": 5, "fit": true)",
           {-60, 60},
           {-60, -60},
           {230, 230}}}) {
        SCOPED_TRACE(layout);
        UiScene scene(fmt::format(R"("List": {{"Box": {{"size": [1000, 600]}}, "Layout": {{{}}},
                                     "children": {{"Item": {{"Box": {{}}, "repeat": {{"count": 4}}}}}}}})",
                                  layout));
        scene["Item 1"].Hide();
        scene.Step();

        EXPECT_EQ(Vec2(scene["Item 0"].LocalPosition()), first);
        EXPECT_EQ(Vec2(scene["Item 3"].LocalPosition()), last);
        EXPECT_EQ(RectOf(scene["List"]).Size(), size);
    }
}

TEST(UiLayout, FollowsEachChangeThatDecidesIt) {
    UiScene scene(R"("Panel": {"Box": {"size": [1000, 600]}, "children": {
                       "List": {"Box": {"stretch": "x"}, "Layout": {"spacing": 20},
                                "children": {"Item": {"Box": {}, "repeat": {"count": 3}}}},
                       "Hidden": {"active": false, "Box": {}},
                       "Button": {"Box": {"anchor": "bottomRight"}, "Image": {}, "Button": {}},
                       "Group": {"CanvasGroup": {}, "children": {"Pressable": {"Image": {}, "Button": {}}}}}})");
    // Lists the shown children in sibling order, so the results tell the order as well as the
    // places.
    const auto xs = [&] {
        std::vector<float> places;
        for (const Object* item : scene["List"].Children()) {
            if (item->IsActiveSelf()) places.push_back(item->LocalPosition().x);
        }
        return places;
    };
    // Makes one change and then steps, giving the layout a chance to react to that change alone.
    const auto step = [&](const char* change, const std::function<void()>& make) {
        SCOPED_TRACE(change);
        make();
        scene.Step();
    };
    scene.Step();
    EXPECT_THAT(xs(), testing::ElementsAre(-120, 0, 120));

    step("a child is moved by hand", [&] { scene["Item 1"].SetLocalX(33); });
    EXPECT_THAT(xs(), testing::ElementsAre(-120, 0, 120));

    // Moved in while still hidden, so that showing it is the only change in the second step.
    step("a hidden child is shown", [&] { scene["Hidden"].SetParent(&scene["List"], Keep::Local); });
    step("", [&] { scene["Hidden"].Show(); });
    EXPECT_THAT(xs(), testing::ElementsAre(-180, -60, 60, 180));

    step("the order changes", [&] { scene["Hidden"].SetSiblingIndex(0); });
    EXPECT_EQ(scene["Hidden"].LocalPosition().x, -180);
    EXPECT_EQ(scene["Item 2"].LocalPosition().x, 180);

    step("a child is copied in", [&] { Copy(scene["Item 0"], {.parent = &scene["List"]}); });
    EXPECT_THAT(xs(), testing::ElementsAre(-240, -120, 0, 120, 240));

    // Destroy is given a further empty step before the row is expected to have closed up.
    step("a child goes", [&] { scene["Hidden"].Destroy(); });
    step("", [] {});
    EXPECT_THAT(xs(), testing::ElementsAre(-180, -60, 60, 180));

    // Only the parent is changed. The button's anchor has to follow the new right edge at 700, and
    // the stretched list has to take the new width.
    step("a box grows", [&] { scene["Panel"].Get<Box>().SetSize({1400, 600}); });
    EXPECT_EQ(scene["Button"].LocalPosition().x, 700);
    EXPECT_EQ(RectOf(scene["List"]).width, 1400);

    // While the layout is off, a child keeps the place it is given; switching it back on must
    // arrange the row again without any other change.
    step("the layout is switched off", [&] { scene["List"].Get<Layout>().SetEnabled(false); });
    step("", [&] { scene["Item 0"].SetLocalX(33); });
    EXPECT_EQ(scene["Item 0"].LocalPosition().x, 33);
    step("and on", [&] { scene["List"].Get<Layout>().SetEnabled(true); });
    EXPECT_EQ(scene["Item 0"].LocalPosition().x, -180);

    Button& pressable = scene["Pressable"].Get<Button>();
    step("a group stops the controls", [&] { scene["Group"].Get<CanvasGroup>().interactable = false; });
    EXPECT_EQ(pressable.CurrentState(), Selectable::State::Disabled);
    EXPECT_EQ(pressable.image->tint, pressable.disabledColor);
    step("and lets them again", [&] { scene["Group"].Get<CanvasGroup>().interactable = true; });
    EXPECT_EQ(pressable.CurrentState(), Selectable::State::Normal);
}

TEST(UiPointer, TheTopmostCatcherDecidesWhoHearsATap) {
    struct Case {
        const char* cover;
        bool clicks;
    };
    // The cover comes later among the siblings, so it lies on top, and without a Box it fills the
    // screen. An image catches taps only as a raycastTarget, while a button catches them without
    // one. A cover stops catching when it is inactive, scaled to nothing, moved aside, in a group
    // that lets rays through, on a canvas of lower order or on a disabled canvas.
    for (auto [cover, clicks] :
         {Case{R"("Image": {})", true},
          {R"("Image": {"raycastTarget": true})", false},
          {R"("Button": {})", false},
          {R"("Button": {}, "active": false)", true},
          {R"("Button": {}, "scale": 0)", true},
          {R"("Button": {}, "Box": {}, "at": [200, 0, 0])", true},
          {R"("CanvasGroup": {"blocksRaycasts": false}, "children": {"B": {"Button": {}}})", true},
          {R"("Button": {}, "Canvas": {"order": -1})", true},
          {R"("Button": {}, "Canvas": {"order": 1})", false},
          {R"("Button": {}, "Canvas": {"order": 1, "enabled": false})", true}}) {
        SCOPED_TRACE(cover);
        // The icon catches the tap in front of its own button, so a click also shows that a tap is
        // handed up from a child to the button above it.
        UiScene scene(fmt::format(
            R"("It": {{"Box": {{}}, "Button": {{}}, "children": {{"Icon": {{"Image": {{"raycastTarget": true}}}}}}}},
                                     "Cover": {{{}}})",
            cover));
        bool clicked = false;
        Button& button = scene["It"].Get<Button>();
        button.onClick.Subscribe(&button, [&] { clicked = true; });

        scene.Tap(kMiddle);

        EXPECT_EQ(clicked, clicks);
        // CanBeTapped has to agree with what a real tap does.
        EXPECT_EQ(button.CanBeTapped(), clicks);
    }
}

TEST(UiPointer, AClickNeedsALiveButtonUnderTheLiftingFinger) {
    // Each entry spoils the click between press and release: the finger slides off, the group
    // stops its controls, the canvas goes off, or the button itself is destroyed.
    const std::function<void(UiScene&)> interruptions[] = {
        [](UiScene& scene) {
            scene.host.input.Move({10, 10});
        },
        [](UiScene& scene) { scene["Group"].Get<CanvasGroup>().interactable = false; },
        [](UiScene& scene) { scene.root.Get<Canvas>().SetEnabled(false); },
        [](UiScene& scene) { scene["It"].DestroyNow(); },
    };
    for (const auto& interrupt : interruptions) {
        UiScene scene(R"("Group": {"CanvasGroup": {}, "children": {"It": {"Box": {}, "Image": {}, "Button": {}}}})");
        const Ref<Button> button = scene["It"].Get<Button>();
        // Subscribed on behalf of the root, so the subscription does not end with the button in
        // the case that destroys it.
        button->onClick.Subscribe(&scene.root, [] { FAIL(); });
        scene.host.input.Press(kMiddle);
        scene.Step();
        EXPECT_EQ(button->image->tint, button->pressedColor);

        interrupt(scene);
        scene.Step();
        scene.host.input.Release();
        scene.Step();

        // The reference turns false when the button is destroyed. In the other cases the button
        // must not be left looking pressed.
        EXPECT_TRUE(!button || button->CurrentState() != Selectable::State::Pressed);
    }
}

TEST(UiDropdown, ItsListTakesAChoiceOrClosesAtATapOutside) {
    UiScene scene(R"("It": {"like": "ui/dropdown", "with": {"options": ["A", "B", "C"]}})");
    Dropdown& dropdown = scene["It"].Get<Dropdown>();
    std::vector<int> changes;
    dropdown.onValueChanged.Subscribe(&dropdown, [&](int value) { changes.push_back(value); });

    scene.Tap(kMiddle);
    scene.Tap(ScreenCenterOf(*scene["List"].Children().back()));
    EXPECT_EQ(scene["Label"].Get<Text>().text, "C");
    scene.Tap(kMiddle);
    // While the list is open, even a far corner counts as UI, which is how a tap outside reaches
    // the dropdown and closes it.
    EXPECT_TRUE(IsOverUi({5, 5}));
    scene.Tap({5, 5});

    EXPECT_FALSE(IsOverUi({5, 5}));
    // Only the choice of "C", index 2, is reported; opening the list again and closing it without
    // choosing adds nothing.
    EXPECT_THAT(changes, testing::ElementsAre(2));
}

TEST(UiImage, AFillCoversItsShareOnTheRightSide) {
    struct Case {
        Image::Fill fill;
        float amount;
        Vec2 centroid;
    };
    using enum Image::Fill;
    // The square is 200 wide with y pointing up, and the round fills start at the top. A clockwise
    // quarter is the upper right one, centred on (150, 150). Three quarters lack the upper left
    // one at (50, 150), so the centre is ((400 - 50) / 3, (400 - 150) / 3), about (116.67, 83.33).
    for (auto [fill, amount, centroid] : {Case{FromLeft, 0.2f, {20, 100}},
                                          {FromRight, 0.5f, {150, 100}},
                                          {FromBottom, 0.5f, {100, 50}},
                                          {FromTop, 0.1f, {100, 190}},
                                          {Clockwise, 0.25f, {150, 150}},
                                          {CounterClockwise, 0.5f, {50, 100}},
                                          {Clockwise, 0.75f, {116.67f, 83.33f}},
                                          {Clockwise, 1, {100, 100}}}) {
        SCOPED_TRACE(fmt::format("{} {}", NameOf(fill), amount));
        UiScene scene(R"("It": {"Image": {"sprite": "sprites/ui/panel"}})");
        Image& image = scene["It"].Get<Image>();
        image.fill = fill;
        image.SetFillAmount(amount);
        std::vector<UiVertex> mesh;
        image.BuildMesh({0, 0, 200, 200}, mesh);

        float area = 0;
        Vec2 moment;
        // The mesh is a plain list of triangles. Each adds its area, and its centre weighted by
        // that area, so dividing the sums gives the centroid of the whole shape. Gaps or overlaps
        // would change the area, but the winding goes unchecked because the length of the cross
        // product has no sign.
        for (std::size_t i = 0; i < mesh.size(); i += 3) {
            const Vec3 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
            const float part = glm::length(glm::cross(b - a, c - a)) / 2;
            area += part;
            moment += Vec2(a + b + c) / 3.0f * part;
        }
        EXPECT_NEAR(area, 200 * 200 * amount, 1);
        EXPECT_LT(glm::distance(moment / area, centroid), 0.1f);
    }
}

TEST(UiDrawList, HoldsWhatIsShownBackToFrontWithItsGroupsAlpha) {
    // "Top" is written first but has the higher order, so it must come last. Alphas multiply down
    // the tree, which gives the child 0.5 * 0.5 = 0.25. The disabled canvas also hides the enabled
    // one inside it.
    UiScene scene(R"(
        "Top": {"Canvas": {"order": 5}, "Text": {"text": "top"}},
        "Faded": {"CanvasGroup": {"alpha": 0.5}, "Text": {"text": "parent"}, "children": {
            "Child": {"CanvasGroup": {"alpha": 0.5}, "Text": {"text": "child"}},
            "Hidden": {"active": false, "Text": {"text": "hidden"}}}},
        "Off": {"Canvas": {"enabled": false}, "children": {"Inner": {"Canvas": {}, "Text": {"text": "off"}}}})");
    // A canvas in world space must not turn up in what CollectScreen gathers.
    scene.Build(R"({"Canvas": {"worldSpace": true}, "Box": {}, "Text": {"text": "world"}})");
    UiDrawList list;
    list.CollectScreen();

    std::vector<std::string> drawn;
    for (const UiDrawList::Run& run : list.Runs()) {
        // std::get throws if a run is anything but text, so an unexpected kind of run fails the
        // test as well.
        const auto& words = std::get<UiTextRun>(run);
        drawn.push_back(fmt::format("{} {}", words.text->text, words.color.a));
    }
    EXPECT_THAT(drawn, testing::ElementsAre("parent 0.5", "child 0.25", "top 1"));
}

}  // namespace
}  // namespace engine
