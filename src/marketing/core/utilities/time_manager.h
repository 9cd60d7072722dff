#pragma once

#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace Vornic::MarketingSDK::Core::Utilities {

/// Records when the player last left the game. Its times are local unless they say otherwise.
class TimeManager : public engine::Component {
public:
    static constexpr std::string_view PrefsKeyGameLeaveTime = "GameLeaveTime";

    static void CreateUnlessPresent();
    /// Until then a pause records nothing, so that the last run's time can still be read.
    static void Activate() { isActivated = true; }
    static bool IsActivated() { return *isActivated; }

    static engine::DateTime GetSystemTime() { return engine::DateTime::Now(); }
    static engine::DateTime GetUtcTime() { return engine::DateTime::UtcNow(); }
    /// Now, when none is stored.
    static engine::DateTime GetGameLastLeaveTime();
    static double GetOfflinePassedSeconds();
    static double GetSecondsFromCurrentTimeToGivenTime(engine::DateTime target);
    /// The same day at another time.
    static engine::DateTime ChangeTime(engine::DateTime date, int hours, int minutes, int seconds);
    /// A fixed date that stands for none.
    static engine::DateTime GetUnSetTime() { return engine::DateTime::FromParts({1992, 3, 9, 1}); }
    static bool IsTimeUnset(engine::DateTime time) { return time == GetUnSetTime(); }

private:
    void OnPause(bool paused) override;

    static inline engine::RunStatic<bool> isActivated;
};

}  // namespace Vornic::MarketingSDK::Core::Utilities
