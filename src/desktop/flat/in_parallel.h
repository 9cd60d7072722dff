#pragma once

#include <functional>
#include <vector>

namespace desktop {

/// Runs the jobs on as many threads as the machine has cores, this one among them, and returns when all are done.
/// A job must not throw.
void InParallel(const std::vector<std::function<void()>>& jobs);

}  // namespace desktop
