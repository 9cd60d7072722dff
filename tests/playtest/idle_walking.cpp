/*
 * Walks the bride or groom through a visit to the idle area as a queue of goals, each a place, a
 * least time to stay and an optional reason to stay longer. Act takes the front goal, walks to it,
 * waits and drops it; when the queue is empty, Plan fills it from the next phase: pads, rooms,
 * advertisement item, door. Once that is done it taps "Exit". WalkTo turns a route from FindWay
 * into pushes of the on-screen joystick.
 */
#include "tests/playtest/idle_walking.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/save/level_save_data.h"
#include "idle/count_down_idle_area.h"
#include "idle/extras/multiplier_button.h"
#include "idle/house/idle_house.h"
#include "idle/house/idle_manager.h"
#include "idle/house/idle_upgrade_item.h"
#include "tests/playtest/garden_map.h"

namespace playtest {
namespace {

constexpr std::size_t kPadsAVisit = 2;
/// Longer than any count-down.
constexpr float kSecondsForOffer = 2.6f;
constexpr float kSecondsInRoom = 0.5f;
constexpr int kOnePayment = 70;
/// Whoever came along the road stays at its end.
constexpr float kClearOfRoad = 5;
/// What has just been unlocked may spring up across it.
constexpr float kSecondsForAWay = 2;
constexpr float kNearEnough = 0.6f;
constexpr float kJoystickInches = 0.3f;

IdleManager& Area() {
    return *GameManager::Instance().Levels().ActiveLevel()->GetIdleManager();
}

PlayerManager& Walker() {
    return GameManager::Instance().Levels().IdleWalker();
}

engine::Vec3 SpotOf(const engine::Object& object) {
    return object.Get<engine::Collider>().WorldBounds().center;
}

/// Adds the spots of the components of this type that take contact now.
template <class T>
void AddPads(std::vector<engine::Vec3>& spots) {
    // A pad whose collider is not running is skipped, as standing on it would do nothing.
    for (const auto& pad : Area().Owner().AllBelow<T>()) {
        const auto* trigger = pad->Owner().template Find<engine::Collider>();
        if (trigger && trigger->IsRunning()) spots.push_back(SpotOf(pad->Owner()));
    }
}

engine::Vec3 NearestSpotOnPath() {
    const float z = Area().Owner().ToLocal(Walker().Owner().Position()).z;
    // Keeps at least 5 units from the area's origin: a walker at z 2 is sent to 5, one at z 12
    // stays level with where she is.
    return Area().Owner().ToWorld({0, 0, std::max(z, kClearOfRoad)});
}

bool CanPayInto(const IdleUpgradeItem& room) {
    if (room.IsItemOpen() || room.IsAdsItem()) return false;
    const int left = room.GetItemLeftCurrency();
    // A large remainder needs only 1 in hand, but one below 70 must be covered in full: with 30
    // left she needs 30, with 200 left she needs 1.
    return Walker().GetMoney() >= (left < kOnePayment ? std::max(left, 1) : 1);
}

}  // namespace

void IdleWalking::Act(Finger& finger, ScreenTaps& screens) {
    while (goals.empty() && phase != Phase::Leaving) Plan();
    if (goals.empty()) {
        screens.TapNamed(finger, "Exit");
        return;
    }

    // The stay is counted from arrival, and the goal is dropped only when its time is up and it is
    // no longer busy.
    const Goal& goal = goals.front();
    if (!arrivedAt) {
        if (WalkTo(finger, goal.place)) arrivedAt = engine::Time::Now();
    } else if (engine::Time::Now() - *arrivedAt >= goal.seconds && !(goal.isBusy && goal.isBusy())) {
        goals.pop_front();
        arrivedAt.reset();
    }
}

// Each call moves one phase on, except that Rooms repeats while a room can be paid into. A phase
// may add no goal, which is why the caller loops.
void IdleWalking::Plan() {
    switch (phase) {
        case Phase::Pads:
            if (temperament.skill == Skill::good) PlanPads();
            phase = Phase::Rooms;
            break;
        case Phase::Rooms:
            if (PlanRoom()) break;
            // A room turns into an advertisement item only once she has stepped off it, into the hall.
            goals.push_back({.place = NearestSpotOnPath()});
            phase = Phase::AdItem;
            break;
        case Phase::AdItem:
            PlanAdItem();
            phase = Phase::Door;
            break;
        default:
            // On odd level numbers she leaves by the door, on even ones by the "Exit" button.
            if (LevelSaveData::GetLevelNumber() % 2 == 1) PlanDoor();
            phase = Phase::Leaving;
    }
}

void IdleWalking::PlanPads() {
    std::vector<engine::Vec3> spots;
    AddPads<MultiplierButton>(spots);
    AddPads<CountDownIdleArea>(spots);

    // Each level goes on where the one before left off, so that every pad has its turn.
    const auto first = static_cast<std::size_t>(LevelSaveData::GetTotalLevelCount()) * kPadsAVisit;
    // With 3 pads, a level count of 1 starts at 2 and visits pads 2 and 0; a count of 2 visits 1
    // and 2. The smaller bound avoids visiting a lone pad twice, and a remainder by zero when
    // there are none.
    for (std::size_t i = 0; i < std::min(kPadsAVisit, spots.size()); ++i) {
        goals.push_back({.place = spots[(first + i) % spots.size()], .seconds = kSecondsForOffer});
    }
}

bool IdleWalking::PlanRoom() {
    const auto& rooms = Area().ActiveHouse().Upgrades();
    const auto found = std::ranges::find_if(rooms, [](const auto& room) { return CanPayInto(*room); });
    if (found == rooms.end()) return false;
    // She stays until the room is open or her money no longer suffices, so the same room is not
    // planned again at once.
    goals.push_back({SpotOf((*found)->Owner()), kSecondsInRoom, [room = *found] { return CanPayInto(*room); }});
    return true;
}

void IdleWalking::PlanAdItem() {
    for (const auto& room : Area().ActiveHouse().Upgrades()) {
        if (room->IsAdsItem() && !room->IsItemOpen())
            goals.push_back({.place = SpotOf(room->Owner()), .seconds = kSecondsForOffer});
    }
}

void IdleWalking::PlanDoor() {
    // Always busy, so this goal never ends by itself: she stands in the doorway until the visit is
    // over.
    goals.push_back({.place = SpotOf(*Area().Owner().FindChild("Exit/Finish")), .isBusy = [] { return true; }});
}

bool IdleWalking::WalkTo(Finger& finger, engine::Vec3 place) {
    const engine::Vec3 here = Walker().Owner().Position();
    // The way is also found anew every 2 seconds, since what is solid can change while she walks.
    if (way.empty() || engine::Time::Now() - wayFoundAt > kSecondsForAWay) {
        way = FindWay(Area().Owner(), Walker().Owner(), place);
        wayFoundAt = engine::Time::Now();
    }

    const auto isNear = [&](engine::Vec3 point) { return glm::length(engine::Flat(point - here)) < kNearEnough; };
    // Drops everything up to the furthest point already near her, so she never turns back for one
    // she has passed. If no point is near, the range is empty and nothing goes.
    way.erase(way.begin(), std::find_if(way.rbegin(), way.rend(), isNear).base());
    if (way.empty()) {
        finger.Lift();
        return true;
    }

    // Undoes the area's rotation, so that the push is given along the platform's own axes.
    const engine::Vec3 heading = glm::conjugate(Area().Owner().Rotation()) * (way.front() - here);
    const engine::Vec2 push = engine::Normalized(engine::Vec2(heading.x, heading.z)) * kJoystickInches;
    // The first call only puts the finger down at the resting point; later ones hold it 0.3 inches
    // from there, towards the next point.
    finger.IsDown() ? finger.MoveTo(finger.RestingPoint() + push * finger.PixelsPerInch())
                    : finger.Press(finger.RestingPoint());
    return false;
}

}  // namespace playtest
