#include "engine/core/run_static.h"

#include <vector>

namespace engine::detail {
namespace {

struct Started {
    void* value;
    void (*reset)(void*);
};

std::vector<Started>& StartedStatics() {
    static std::vector<Started> started;
    return started;
}

}  // namespace

void ResetAtEndOfRun(void* value, void (*reset)(void*)) {
    StartedStatics().push_back({value, reset});
}

void ResetRunStatics() {
    // Newest first. A destructor may start another one, which then goes next.
    for (std::vector<Started>& started = StartedStatics(); !started.empty();) {
        const Started last = started.back();
        started.pop_back();
        last.reset(last.value);
    }
}

}  // namespace engine::detail
