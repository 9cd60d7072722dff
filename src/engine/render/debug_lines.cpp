/*
 * Keeps the run's debug lines in one list, which drawing and reading both reach through
 * CurrentLines, so whichever comes first in a frame drops the expired ones.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/core/run_static.h"
#include "engine/time/time.h"

namespace engine::DebugLines {
namespace {

struct Store {
    std::vector<Line> lines;
    std::int64_t prunedInFrame = 0;
};

std::vector<Line>& CurrentLines() {
    Store& store = RunSingleton<Store>();
    // Pruning once a frame lets a line of 0 seconds, already expired when added, last until a
    // later frame's first call.
    if (store.prunedInFrame != Time::FrameCount()) {
        store.prunedInFrame = Time::FrameCount();
        std::erase_if(store.lines, [](const Line& line) { return line.until <= Time::PreciseNow(); });
    }
    return store.lines;
}

}  // namespace

void Draw(Vec3 from, Vec3 to, Color color, float seconds) {
    CurrentLines().push_back({from, to, color, Time::PreciseNow() + seconds});
}

std::span<const Line> All() {
    return CurrentLines();
}

}  // namespace engine::DebugLines
