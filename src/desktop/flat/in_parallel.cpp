/*
 * Each thread takes the next index from one atomic counter until none is left, so long and short
 * jobs even out; the helpers are joined at the end of the inner block.
 */
#include "desktop/flat/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace desktop {

void InParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    };
    const std::size_t threadCount =
        std::min<std::size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threadCount; ++i) helpers.emplace_back(work);
        work();
    }
}

}  // namespace desktop
