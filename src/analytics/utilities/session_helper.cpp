/*
 * Keeps the session's number, id and playing time. Pauses reported through SetPaused are
 * subtracted from the time when short and start a new session when long. The number is also
 * written to the preferences, so it carries on after a restart.
 */
#include "analytics/utilities/session_helper.h"

#include <fmt/core.h>

#include "analytics/core/constants.h"
#include "analytics/core/quenfel_logs.h"
#include "analytics/utilities/app_utils.h"
#include "engine/storage/preferences.h"
#include "marketing/core/utilities/user_utils.h"

namespace Vornic::Quenfel::Utilities {

using engine::DateTime;

SessionHelper::SessionHelper() {
    // Zero means that no count is stored, and counting then starts from the launches: 3 launches
    // give session 3. A stored 7 becomes 8.
    if (SessionCount() == 0) {
        SetSessionCount(AppUtils::GetAppLaunchCount());
    } else {
        IncrementSessionCount();
    }
    ResetSession();
}

double SessionHelper::SessionLength() {
    // Ends the pause first, so that its seconds are in the total below. Paused at 100 s and asked
    // at 130 s, the result is 130 - 30 = 100.
    SetPaused(false);
    // The device's clock may have been set back.
    return std::max(0.0, engine::TotalSeconds(DateTime::UtcNow() - _sessionStartTime) - _waitedAtPauseTime);
}

int SessionHelper::SessionCount() {
    if (_sessionCount == 0) _sessionCount = engine::Preferences::GetInt(Constants::SESSION_COUNT_CACHE_KEY);
    return _sessionCount;
}

void SessionHelper::SetSessionCount(int count) {
    _sessionCount = count;
    engine::Preferences::SetInt(Constants::SESSION_COUNT_CACHE_KEY, count);
}

void SessionHelper::SetPaused(bool paused) {
    // Repeating the current state changes nothing, so a second pause call does not move the start
    // of the pause.
    if (std::exchange(_fromPaused, paused) == paused) return;
    if (paused) {
        _pauseStartTime = DateTime::UtcNow();
        return;
    }
    const double pause = engine::TotalSeconds(DateTime::UtcNow() - _pauseStartTime);
    // A pause of exactly the interval still continues the session.
    if (pause <= SessionIdRenewalIntervalInSeconds) {
        _waitedAtPauseTime += pause;
        return;
    }
    _waitedAtPauseTime = 0;
    ResetSession();
    IncrementSessionCount();
    // Raised last, so listeners find the new id, count and start time in place.
    OnNewSession.Raise();
}

void SessionHelper::ResetSession() {
    _sessionStartTime = DateTime::UtcNow();
    SessionId = marketing::Utilities::Utils::GenerateUUID();
    QuenfelLogs::Info("New session id: " + SessionId, "ResetSession");
}

void SessionHelper::IncrementSessionCount() {
    SetSessionCount(NextCount(SessionCount()));
    QuenfelLogs::Info(fmt::format("Session count incremented to: {}", _sessionCount), "IncrementSessionCount");
}

}  // namespace Vornic::Quenfel::Utilities
