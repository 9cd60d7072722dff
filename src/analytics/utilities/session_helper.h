#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/time/date_time.h"

namespace Vornic::Quenfel::Utilities {

/// Counts and times sessions. A pause longer than the idle timeout ends one.
class SessionHelper {
public:
    /// Counts a session and starts it.
    SessionHelper();

    engine::Event<> OnNewSession;
    int SessionIdRenewalIntervalInSeconds = 60;

    /// Seconds of play, never below 0. Asking ends a pause, which may start a new session.
    double SessionLength();
    int SessionCount();
    void SetSessionCount(int count);
    void SetPaused(bool paused);
    void ResetSession();
    void IncrementSessionCount();

private:
    std::string SessionId;
    int _sessionCount = 0;  ///< 0 until read.
    engine::DateTime _sessionStartTime;
    engine::DateTime _pauseStartTime;
    bool _fromPaused = false;
    double _waitedAtPauseTime = 0;
};

}  // namespace Vornic::Quenfel::Utilities
