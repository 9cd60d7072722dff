#include "tests/playtest/road_steering.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "engine/spline/spline.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/player/spline_controller_base.h"
#include "game/runner/stage/stage_base.h"
#include "tests/playtest/appraisal.h"

namespace playtest {
namespace {

using engine::Vec3;

constexpr int kLanes = 15;
constexpr int kRows = 20;        ///< Each a unit of road.
constexpr int kLanesPerRow = 2;  ///< How sharply the line may turn.
// The line is steered for a little ahead, so it must reach a good thing's lane early and leave it late.
constexpr int kRowsHeldBefore = 1;
constexpr int kRowsHeldAfter = 2;
constexpr float kCostOfALaneChange = 0.5f;
constexpr float kSecondsBetweenLooks = 0.1f;
constexpr float kSecondsOfLead = 0.2f;  ///< The runner trails the drag by about this.
constexpr float kClearance = 0.25f;
constexpr float kFastestDrag = 14;  ///< Units of offset a second.
constexpr float kDragGain = 0.7f;   ///< Below 1, as some modes and ice multiply the drag.

/// A collider's extent on the road: along it from the runner, and across it from its middle.
struct Patch {
    float near, far, left, right;
};

/// `start` is how far ahead of the runner the road piece begins.
Patch PatchOf(const engine::Collider& collider, const engine::Spline& road, float start) {
    const engine::ColliderShape shape = collider.Shape();
    const engine::SplineSample at = road.Project(shape.position);
    const auto reach = [&](Vec3 way) {
        return glm::dot(glm::abs(glm::conjugate(shape.rotation) * way), shape.extents);
    };
    const float along = start + road.Length(0, at.percent) + glm::dot(shape.position - at.position, at.forward);
    const float across = glm::dot(shape.position - at.position, at.right);
    return {along - reach(at.forward), along + reach(at.forward), across - reach(at.right), across + reach(at.right)};
}

bool IsTouchable(const engine::Ref<engine::Collider>& collider) {
    return collider->IsRunning() && collider->Shape().kind != engine::ColliderShape::Kind::Mesh;
}

/// What it is worth to be in each lane at each distance ahead.
class Grid {
public:
    /// The body is all that the runner touches things with: a line of cakes reaches far ahead of her.
    Grid(const RazivaRevorevu::Scripts::Player::ControllerData& data, Patch runnerBody)
        : leftmost(data.clampLimitMin), rightmost(data.clampLimitMax), body(runnerBody) {}

    float OffsetOf(int lane) const {
        return engine::Lerp(leftmost, rightmost, static_cast<float>(lane) / (kLanes - 1));
    }
    int LaneAt(float offset) const {
        return engine::RoundToInt(engine::InverseLerp(leftmost, rightmost, offset) * (kLanes - 1));
    }

    /// Something good counts once, where it is met, unless it `lasts`. Something bad counts for as long as it is
    /// passed.
    void Add(Patch thing, float worth, bool lasts) {
        if (thing.far < body.near) return;
        const bool isGood = worth > 0;
        const float halfWidth = (body.right - body.left) / 2 + (isGood ? -kClearance : kClearance);
        const float middle = (body.right + body.left) / 2;
        const int met = engine::RoundToInt(thing.near - body.far + (isGood ? 0 : -kClearance));
        const bool isHeld = isGood && !lasts;
        const int first = isHeld ? met - kRowsHeldBefore : met;
        const int last = isHeld ? met + kRowsHeldAfter : engine::CeilToInt(thing.far - body.near);
        if (isHeld) worth /= static_cast<float>(last - first + 1);
        for (int row = std::max(0, first); row <= last && row < kRows; ++row) {
            for (int lane = 0; lane < kLanes; ++lane) {
                const float offset = OffsetOf(lane) + middle;
                if (offset + halfWidth > thing.left && offset - halfWidth < thing.right) cells[row][lane] += worth;
            }
        }
    }

    /// The lane that the best line from here has reached at that row.
    int BestLane(int lane, int atRow) {
        for (int row = kRows - 2; row >= 0; --row) {
            for (int from = 0; from < kLanes; ++from) cells[row][from] += WorthOfStep(row, from, BestStep(row, from));
        }
        for (int row = 0; row < std::min(atRow, kRows - 1); ++row) lane = BestStep(row, lane);
        return lane;
    }

private:
    /// A later change costs a little more, so that the line moves early.
    float WorthOfStep(int row, int from, int to) const {
        return cells[row + 1][to] -
               kCostOfALaneChange * static_cast<float>(std::abs(to - from) * (kRows + row)) / kRows;
    }

    int BestStep(int row, int from) const {
        int best = from;
        for (int to = std::max(0, from - kLanesPerRow); to <= std::min(kLanes - 1, from + kLanesPerRow); ++to) {
            if (WorthOfStep(row, from, to) > WorthOfStep(row, from, best)) best = to;
        }
        return best;
    }

    float leftmost;
    float rightmost;
    Patch body;
    std::array<std::array<float, kLanes>, kRows> cells{};
};

Patch BodyOf(const PlayerManager& runner, const engine::Spline& road, float start) {
    std::optional<Patch> body;
    for (const auto& collider : runner.Owner().AllBelow<engine::Collider>()) {
        if (!IsTouchable(collider)) continue;
        Patch part = PatchOf(*collider, road, start);
        // A part that trails comes into line with the runner. One that is set off to her side, as the groom is, stays.
        const auto* box = dynamic_cast<const engine::BoxCollider*>(collider.Get());
        const float shift = (box ? box->Center().x : 0) - (part.left + part.right) / 2;
        part.left += shift;
        part.right += shift;
        const Patch all = body.value_or(part);
        body = {std::min(all.near, part.near), std::max(all.far, part.far), std::min(all.left, part.left),
                std::max(all.right, part.right)};
    }
    return body.value_or(Patch{});
}

}  // namespace

float RoadSteering::ChooseOffset(const PlayerManager& runner) const {
    const SplineControllerBase& controller = *runner.ControllerBase();
    const auto& stages = GameManager::Instance().Levels().ActiveLevel()->Stages();
    const Vec3 position = controller.Character().Position();
    auto stage = std::ranges::min_element(stages, {}, [&](const auto& each) {
        return glm::distance(each->RoadSpline().Project(position).position, position);
    });
    const engine::Spline& road = (*stage)->RoadSpline();
    const engine::SplineSample here = road.Project(position);
    float start = -road.Length(0, here.percent);

    const Patch body = BodyOf(runner, road, start);
    Grid grid(controller.Data(), body);
    for (; stage != stages.end() && start < body.far + kRows; start += (*stage++)->RoadSpline().Length()) {
        for (const auto& collider : (*stage)->Owner().AllBelow<engine::Collider>()) {
            const float worth = IsTouchable(collider) ? WorthFor(*collider) : 0;
            if (worth == 0) continue;
            grid.Add(PatchOf(*collider, (*stage)->RoadSpline(), start), worth, IsMachine(*collider));
        }
    }
    const int lane = grid.LaneAt(glm::dot(position - here.position, here.right));
    return grid.OffsetOf(
        grid.BestLane(lane, std::max(1, engine::CeilToInt(controller.ForwardSpeed() * kSecondsOfLead))));
}

float RoadSteering::WorthFor(const engine::Collider& thing) const {
    const float worth = WorthOf(thing);
    return skill == Skill::careless && !bumped.contains(&thing) ? -worth : worth;
}

void RoadSteering::Bumped(const std::vector<engine::Ref<engine::Collider>>& colliders) {
    for (const auto& collider : colliders) bumped.insert(collider.Get());
}

void RoadSteering::Act(Finger& finger, const PlayerManager& runner) {
    if (engine::Time::Now() >= nextLook) {
        wantedOffset = ChooseOffset(runner);
        nextLook = engine::Time::Now() + kSecondsBetweenLooks;
    }
    const SplineControllerBase& controller = *runner.ControllerBase();
    const float mostChange = kFastestDrag * engine::Time::Delta();
    const float change = engine::Clamp((wantedOffset - controller.TargetOffset()) * kDragGain, -mostChange, mostChange);
    const float x = finger.Position().x + change / controller.Data().horizontalSpeed * finger.PixelsPerInch();
    if (finger.IsDown() && x > 0 && x < finger.ScreenSize().x) {
        finger.MoveTo({x, finger.Position().y});
    } else {
        finger.Press(finger.RestingPoint());
    }
}

}  // namespace playtest
