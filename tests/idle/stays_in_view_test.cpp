/*
 * Checks what the player sees in the garden on screens of several shapes, by turning tags, models
 * and buttons into screen rectangles and comparing those. The OnScreen functions share one pixel
 * space, and Stops lists the places where the walker is put. Tests place her, let the camera
 * follow, and then look whether tags are whole, clear of her and of the buttons, and hidden while
 * a ribbon or the closing screen shows. Counters such as seen and lifted keep a test from passing
 * just because there was nothing to look at.
 */
#include <fmt/core.h>

#include <limits>

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/box.h"
#include "game/screens/congrats_ribbon.h"
#include "idle/count_down_idle_area.h"
#include "idle/house/stays_in_view.h"
#include "idle/hud/gameplay_panel.h"
#include "modes/car_minigame/car_controller.h"
#include "tests/idle/idle_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// The smallest upright rectangle round the points: (3, 1) and (1, 4) give x 1, y 1, width 2 and
// height 3. At least one point is needed, as the first one starts both corners.
Rect Around(std::initializer_list<Vec2> points) {
    Vec2 low = *points.begin();
    Vec2 high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Where a flat tag lies on the screen, from the box of its picture.
Rect OnScreen(const engine::SpriteRenderer& tag) {
    const engine::Camera& camera = *engine::Camera::Main();
    const Vec2 half = tag.size * 0.5f;
    const auto at = [&](float x, float y) { return Vec2(camera.WorldToScreen(tag.Owner().ToWorld({x, y, 0}))); };
    // All four corners are projected, since tilt and perspective can push any of them outermost.
    return Around({at(-half.x, -half.y), at(half.x, -half.y), at(-half.x, half.y), at(half.x, half.y)});
}

Rect OnScreen(const engine::Bounds& box) {
    const engine::Camera& camera = *engine::Camera::Main();
    // The starting corners are the wrong way round on purpose, so the first point replaces both.
    // It must be lowest(), because min() is the smallest positive float and would lose to no
    // negative value.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number pick the signs: corner 5 is binary 101 and gives (1, -1,
        // 1). The numbers 0 to 7 thus visit each corner of the box once.
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec2 point(camera.WorldToScreen(box.center + box.extents * sign));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// True only when all eight corners lie beyond the near plane. A corner at or behind the camera has
// no sensible place on the screen, so a box that fails this can't be judged by its rectangle.
bool InFront(const engine::Bounds& box) {
    const engine::Camera& camera = *engine::Camera::Main();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        if (camera.WorldToScreen(box.center + box.extents * sign).z <= camera.nearPlane) return false;
    }
    return true;
}

// Takes the margin off each side, so the size drops by twice as much. A rectangle 8 wide shrunk by
// 6 ends up with width -4, and Overlap then holds only if the other one reaches past both crossed
// edges.
Rect Shrunk(const Rect& rect, float by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

// Unlike the two above, this uses no camera: a control's world position is already its place on
// the screen. Two opposite corners are enough as long as the control isn't rotated.
Rect OnScreen(const engine::Object& control) {
    const Rect local = engine::RectOf(control);
    return Around({Vec2(control.ToWorld({local.Min(), 0})), Vec2(control.ToWorld({local.Max(), 0}))});
}

// Rectangles that merely touch don't overlap: one ending at 10 and another starting at 10 give
// false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Shared edges count as inside, so a tag flush with the screen's border is still whole.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string Describe(const Rect& rect) {
    return fmt::format("[{:.0f}, {:.0f}] to [{:.0f}, {:.0f}]", rect.x, rect.y, rect.x + rect.width,
                       rect.y + rect.height);
}

/// Where the walker stops: on each room's pad, on each pad beside the house, and before the way out.
std::vector<std::pair<std::string, Vec3>> Stops(const IdleVisit& visit) {
    std::vector<std::pair<std::string, Vec3>> stops;
    // Keeps a point's x and z but takes the area's height, so she is put on the ground and not at
    // the middle of a trigger.
    const auto ground = [&](Vec3 point) { return Vec3(point.x, visit.Area().Owner().Position().y, point.z); };
    for (const auto& room : visit.Area().ActiveHouse().Upgrades()) {
        stops.emplace_back(room->Owner().Name(), ground(room->Owner().Get<engine::Collider>().WorldBounds().center));
    }
    for (const auto& pad : visit.Area().Owner().AllBelow<CountDownIdleArea>()) {
        // A pad usually carries its own trigger. Without one the parent's collider is used, and a
        // pad with neither gives no stop.
        if (const auto* trigger = pad->Owner().Find<engine::Collider>()) {
            stops.emplace_back(pad->Owner().Parent()->Name(), ground(trigger->WorldBounds().center));
        } else if (const auto* plate = pad->Owner().Parent()->Find<engine::Collider>()) {
            stops.emplace_back(pad->Owner().Parent()->Name(), ground(plate->WorldBounds().center));  // the wheel's
        }
    }
    const engine::Object& exit = *visit.Area().Owner().FindChild("Exit");
    // Two units back from the exit against its forward direction, so she stands before it and not
    // in it.
    stops.emplace_back("Exit", ground(exit.Position() - exit.Forward() * 2.0f));
    return stops;
}

}  // namespace

TEST(GardenFraming, WhereverTheWalkerStopsTagsAreWholeAndNextCoversNothingBesideTheHouse) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(1280, 720), Vec2(360, 640)}) {
        IdleVisit visit;
        // Set after the arrival, so the wait below also gives the layout and the camera time to
        // take up the new shape.
        visit.host.screenSize = size;
        visit.Wait(2.5);  // until the Next button has come

        const engine::Object& panel = visit.Find<GameplayPanel>().Owner();
        const engine::Object& next = *panel.FindChild("Pulse/Exit");
        const engine::Object& money = *panel.FindChild("Money");
        ASSERT_TRUE(next.IsActive());
        const Rect screen{0, 0, size.x, size.y};

        int seen = 0;
        for (const auto& [name, spot] : Stops(visit)) {
            visit.Walker().Owner().SetPosition(spot);
            visit.Wait(1);  // for the camera, and less than a pad takes to bring up an offer
            for (const auto& tag : visit.Area().Owner().AllBelow<engine::SpriteRenderer>()) {
                // Other sprites in the area are passed over. Each one named Tag must carry a
                // StaysInView, which the next line takes for granted.
                if (tag->Owner().Name() != "Tag") continue;
                const StaysInView& label = tag->Owner().Get<StaysInView>();
                const Rect rect = OnScreen(*tag);
                // A tag that is hidden or wholly off the screen is fine. One that shows even in
                // part is counted and must then be whole.
                if (!label.IsShown() || !Overlap(rect, screen)) continue;
                ++seen;
                const std::string where =
                    fmt::format("{}x{}, at {}: a tag at {}", size.x, size.y, name, Describe(rect));
                EXPECT_TRUE(Inside(rect, screen)) << where;
                // It stays by its pad: no further aside or down than half its size, and up only over her.
                const Vec2 home(engine::Camera::Main()->WorldToScreen(label.Home()));
                const Vec2 moved = rect.Center() - home;
                // A tag 100 pixels wide may move 50 aside, with one more for rounding. There is no
                // check on how far it goes up, as it may have to clear her.
                EXPECT_LE(std::abs(moved.x), rect.width * 0.5f + 1) << where;
                EXPECT_GE(moved.y, -rect.height * 0.5f - 1) << where;
                EXPECT_FALSE(Overlap(rect, OnScreen(next))) << where << ", Next at " << Describe(OnScreen(next));
                EXPECT_FALSE(Overlap(rect, OnScreen(money))) << where << ", the money at " << Describe(OnScreen(money));
            }
            // Nor does the Next button stand over what is beside the house; its flat ground may pass under it.
            for (const char* extraName :
                 {"Cake", "Cash", "CarPark", "Pool", "Bar", "Wheel", "Barbecue", "Pets", "DJ"}) {
                const engine::Object* extra = visit.Area().Owner().FindNamed(extraName);
                ASSERT_TRUE(extra) << extraName;
                for (const auto& model : extra->AllBelow<engine::MeshRenderer>()) {
                    const engine::Bounds box = model->WorldBounds();
                    // Leaves out pieces less than 0.1 units high, which count as flat ground, and
                    // models that can't be projected as a whole.
                    if (box.extents.y < 0.05f || !InFront(box)) continue;
                    // A model's box is a little larger than what it shows.
                    const Rect rect = Shrunk(OnScreen(box), 6);
                    EXPECT_FALSE(Overlap(rect, OnScreen(next)))
                        << fmt::format("{}x{}, at {}: {} at {}, Next at {}", size.x, size.y, name, extra->Name(),
                                       Describe(rect), Describe(OnScreen(next)));
                }
            }
        }
        // Counted afresh for each screen size, so none of them can pass with hardly any tags in
        // view.
        EXPECT_GT(seen, 50);
    }
}

TEST(GardenFraming, NoTagIsDrawnOverHerWhereverSheStandsOnAPad) {
    IdleVisit visit;
    visit.Wait(2);  // the greeting's ribbon gone
    const engine::Camera& camera = *engine::Camera::Main();
    int lifted = 0;
    for (const auto& room : visit.Area().ActiveHouse().Upgrades()) {
        // At the pad's front edge, where the tag before it would hide her legs, and in its middle.
        const engine::Bounds pad = room->Owner().Get<engine::Collider>().WorldBounds();
        for (const float depth : {-0.95f, 0.0f}) {
            // A depth of -0.95 goes nearly all the way from the pad's middle to its front edge:
            // with a half depth of 2 she stands 1.9 before the middle.
            const Vec3 spot(pad.center.x, visit.Area().Owner().Position().y, pad.center.z + depth * pad.extents.z);
            visit.Walker().Owner().SetPosition(spot);
            // Only two frames pass, so tags have to be out of her way almost at once.
            visit.Step();
            visit.Step();
            // Stands for her as a box 0.8 wide and 1.9 high with its bottom on the ground, drawn
            // in by two pixels so that a bare touch doesn't count.
            const Rect her = Shrunk(OnScreen(engine::Bounds{spot + Vec3(0, 0.95f, 0), Vec3(0.4f, 0.95f, 0.4f)}), 2);
            const float herDepth = camera.WorldToScreen(spot + Vec3(0, 0.95f, 0)).z;
            for (const auto& tag : visit.Area().Owner().AllBelow<StaysInView>()) {
                // The rooms' tags, not the names on the floor by the offers' pads.
                const engine::SpriteRenderer* shape = tag->Owner().Find<engine::SpriteRenderer>();
                if (!shape) continue;
                const engine::SpriteRenderer& picture = *shape;
                const Vec3 middle = camera.WorldToScreen(tag->Owner().Position());
                // A tag farther from the camera than she is may share her place on the screen,
                // since it isn't drawn over her.
                if (!tag->IsShown() || middle.z >= herDepth) continue;
                EXPECT_FALSE(Overlap(OnScreen(picture), her))
                    << fmt::format("on {}'s pad: a tag at {}, she at {}", room->Owner().Name(),
                                   Describe(OnScreen(picture)), Describe(her));
                // Adds one for each tag that has left its home position.
                lifted += tag->Owner().Position() != tag->Home();
            }
        }
    }
    EXPECT_GT(lifted, 0);  // the front edge does need it
}

TEST(GardenFraming, TheTagsAreLeftOutUnderTheLevelsClosingScreen) {
    IdleVisit visit;
    visit.Wait(2);  // the greeting's ribbon gone
    const auto shown = [&] {
        int count = 0;
        for (const auto& tag : visit.Area().Owner().AllBelow<StaysInView>()) count += tag->IsShown();
        return count;
    };
    // Several tags must show first, or the zero below would prove nothing.
    EXPECT_GT(shown(), 4);

    visit.Manager().ExitIdleArea();
    visit.WaitFor(GameState::FinishSuccess);
    visit.Wait(0.5);
    EXPECT_EQ(shown(), 0);
}

TEST(GardenFraming, NoTagShowsWhileTheCongratulationsRibbonShowsAndTheShrunkRibbonHidesNone) {
    IdleVisit visit;
    visit.Wait(2.5);
    const engine::Object& ribbon = *visit.Find<GameplayPanel>().Owner().FindChild("Ribbon");
    const auto shown = [&] {
        int count = 0;
        for (const auto& tag : visit.Area().Owner().AllBelow<StaysInView>()) count += tag->IsShown();
        return count;
    };

    int seen = 0;
    for (const auto& [name, spot] : Stops(visit)) {
        visit.Walker().Owner().SetPosition(spot);
        visit.Wait(1);
        // Taken anew at each stop, because the number of tags in view depends on where she stands.
        const int before = shown();
        seen += before;
        ribbon.Get<CongratsRibbon>().StartCongrats();
        visit.Wait(0.5);  // at its largest
        EXPECT_EQ(shown(), 0) << "at " << name;
        visit.Wait(2.5);  // shrunk to nothing again
        EXPECT_EQ(shown(), before) << "at " << name;
    }
    EXPECT_GT(seen, 0);
}

TEST(GardenFraming, TheWheelIsWholeOrOutOfThePictureWhereSheStops) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(360, 640)}) {
        IdleVisit visit;
        visit.host.screenSize = size;
        engine::Object& wheel = *visit.Area().Owner().FindNamed("Wheel");
        const Rect screen{0, 0, size.x, size.y};
        const auto check = [&](const std::string& when, bool mustShow) {
            // Starts from a real model's box, because an empty rectangle would pull the union
            // towards the screen's corner.
            Rect all = OnScreen(wheel.AllBelow<engine::MeshRenderer>().front()->WorldBounds());
            for (const auto& model : wheel.AllBelow<engine::MeshRenderer>()) {
                const Rect rect = Shrunk(OnScreen(model->WorldBounds()), 4);
                const Vec2 low = glm::min(all.Min(), rect.Min());
                const Vec2 high = glm::max(all.Max(), rect.Max());
                all = {low.x, low.y, high.x - low.x, high.y - low.y};
            }
            const std::string where = fmt::format("{}x{}, {}: the wheel at {}", size.x, size.y, when, Describe(all));
            // Being cut by the screen's edge fails in either case. Being wholly out of the picture
            // passes only where the wheel doesn't have to show.
            EXPECT_TRUE(Inside(all, screen) || (!mustShow && !Overlap(all, screen))) << where;
        };
        visit.Wait(1);
        check("as she arrives", false);
        const engine::Bounds plate = wheel.FindNamed("Plate")->Get<engine::Collider>().WorldBounds();
        visit.Walker().Owner().SetPosition({plate.center.x, visit.Area().Owner().Position().y, plate.center.z});
        visit.Wait(1);
        // Here she is at the wheel itself, so out of the picture isn't good enough.
        check("on its plate", true);
        for (const auto& room : visit.Area().ActiveHouse().Upgrades()) {
            const engine::Bounds pad = room->Owner().Get<engine::Collider>().WorldBounds();
            visit.Walker().Owner().SetPosition({pad.center.x, visit.Area().Owner().Position().y, pad.center.z});
            visit.Wait(1);
            check("on " + room->Owner().Name() + "'s pad", false);
        }
    }
}

TEST(GardenFraming, TheEmptyWeddingCarIsPutAwayAndNextStaysInView) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(1280, 720), Vec2(360, 640)}) {
        // The visit begins with the car-decorating mode, so a car has been left at the road's end
        // by the time she arrives.
        IdleVisit visit({.mode = LevelMode::WeddingCar});
        visit.host.screenSize = size;
        visit.Wait(2.5);  // until the Next button has come

        const engine::Object& next = *visit.Find<GameplayPanel>().Owner().FindChild("Pulse/Exit");
        const engine::Object& car =
            *visit.Find<RazivaRevorevu::Scripts::Player::CarController>().Owner().FindChild("Car");
        ASSERT_TRUE(next.IsActive());
        // The garden's car park shows the car just decorated: the one left at the road's end is gone.
        EXPECT_FALSE(car.IsActive());
        for (const auto& [name, spot] : Stops(visit)) {
            visit.Walker().Owner().SetPosition(spot);
            visit.Wait(1);  // for the camera
            // Measured again at each stop, so a button that moves while she walks about is caught.
            const Rect button = OnScreen(next);
            const std::string where = fmt::format("{}x{}, at {}: Next at {}", size.x, size.y, name, Describe(button));
            EXPECT_TRUE(Inside(button, Rect{0, 0, size.x, size.y})) << where;
        }
    }
}
