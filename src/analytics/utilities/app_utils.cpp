/*
 * Keeps the launch count in memory and in the preferences, and waits for a connection. The count
 * is read from storage at first use, and each increment writes both places, so they stay equal.
 */
#include "analytics/utilities/app_utils.h"

#include <algorithm>
#include <limits>

#include "analytics/core/constants.h"
#include "engine/host/host.h"
#include "engine/storage/preferences.h"

namespace Vornic::Quenfel::Utilities {

int NextCount(int count) {
    // Clamping before adding keeps the sum from overflowing: -5 gives 1, and the largest int gives
    // itself.
    return std::clamp(count, 0, std::numeric_limits<int>::max() - 1) + 1;
}

int AppUtils::GetAppLaunchCount() {
    if (*_launchCount == kNotRead) _launchCount = GetStoredAppLaunchCount();
    return *_launchCount;
}

int AppUtils::GetStoredAppLaunchCount() {
    return engine::Preferences::GetInt(Constants::LAUNCH_COUNT_CACHE_KEY);
}

void AppUtils::IncrementAppLaunchCount() {
    _launchCount = NextCount(GetAppLaunchCount());
    engine::Preferences::SetInt(Constants::LAUNCH_COUNT_CACHE_KEY, *_launchCount);
}

engine::Routine AppUtils::CheckForInternet(float tryDelayInSeconds, std::function<void()> OnConnected) {
    // Tested before the first wait, so a device that is already online gets its callback without
    // the delay.
    while (engine::RunHost().device.Facts().reachability == engine::Reachability::none) {
        co_await engine::Seconds(tryDelayInSeconds);
    }
    OnConnected();
}

}  // namespace Vornic::Quenfel::Utilities
