/*
 * Finds a walkable route over a square grid laid on the idle platform, by a breadth-first search
 * with physics checks for what is solid. FindWay works in the platform's own space, so the grid
 * turns and moves with it, and goes back to world points for each check and for the result.
 * Nothing is kept between calls, so each route reflects the colliders of that moment.
 */
#include "tests/playtest/garden_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace playtest {
namespace {

using Cell = std::pair<int, int>;

constexpr float kCellSize = 0.5f;
constexpr float kClearance = 0.5f;
constexpr float kWaistHeight = 0.85f;
/// In cells from the platform's origin; beyond its walls.
constexpr int kReach = 90;
constexpr Cell kSteps[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// The sphere spans heights 0.35 to 1.35, which keeps it off the ground. Triggers and the walker's
// own colliders do not block.
bool IsFree(engine::Vec3 ground, const engine::Object& walker) {
    std::array<engine::Collider*, 16> found{};
    const int count = engine::Physics::OverlapSphere(ground + engine::kUp * kWaistHeight, kClearance, found);
    return std::all_of(found.begin(), found.begin() + count, [&](const engine::Collider* collider) {
        return collider->IsTrigger() || collider->Owner().IsBelow(walker);
    });
}

}  // namespace

std::vector<engine::Vec3> FindWay(const engine::Object& platform, const engine::Object& walker, engine::Vec3 to) {
    const auto cellOf = [&](engine::Vec3 point) {
        const engine::Vec3 local = platform.ToLocal(point) / kCellSize;
        return Cell{engine::RoundToInt(local.x), engine::RoundToInt(local.z)};
    };
    const auto pointOf = [&](Cell cell) {
        return platform.ToWorld(engine::Vec3(cell.first, 0, cell.second) * kCellSize);
    };

    // Flooded from the goal, so that each cell knows its next one.
    const Cell start = cellOf(walker.Position()), goal = cellOf(to);
    std::map<Cell, Cell> next{{goal, goal}};
    for (std::queue<Cell> open({goal}); !next.contains(start); open.pop()) {
        if (open.empty()) {
            const engine::Vec3 place = platform.ToLocal(to);
            throw std::runtime_error(
                fmt::format("no way leads to x {:.1f}, z {:.1f} of the idle area", place.x, place.z));
        }
        for (const auto& [x, z] : kSteps) {
            const Cell cell{open.front().first + x, open.front().second + z};
            // 90 cells of 0.5 make 45 units each way, which bounds the search when there is no
            // way.
            if (std::max(std::abs(cell.first), std::abs(cell.second)) > kReach) continue;
            // A cell is recorded before it is checked, so it is checked once at most, and the
            // start counts as reached even if something solid touches it. The goal is never
            // checked.
            if (next.emplace(cell, open.front()).second && IsFree(pointOf(cell), walker)) open.push(cell);
        }
    }

    std::vector<engine::Vec3> way;
    // The start cell's point is left out. If start and goal share a cell, the way is the goal's
    // point alone, which is rounded to the grid: 1.3 becomes 1.5.
    for (Cell cell = next[start]; cell != goal; cell = next[cell]) way.push_back(pointOf(cell));
    way.push_back(pointOf(goal));
    return way;
}

}  // namespace playtest
