#pragma once

#include <functional>

#include "engine/core/run_static.h"
#include "engine/time/routine.h"

namespace Vornic::Quenfel::Utilities {

/// One more, as far as an int goes.
int NextCount(int count);

class AppUtils {
public:
    static int GetAppLaunchCount();
    static int GetStoredAppLaunchCount();
    static bool IsFirstAppLaunch() { return GetAppLaunchCount() == 1; }
    static void IncrementAppLaunchCount();

    /// Calls back as soon as the device is online, however long that takes.
    static engine::Routine CheckForInternet(float tryDelayInSeconds, std::function<void()> OnConnected);

private:
    static constexpr int kNotRead = -1;
    static inline engine::RunStatic<int> _launchCount{kNotRead};
};

}  // namespace Vornic::Quenfel::Utilities
