/*
 * Derives the time of day from a stored origin plus the elapsed seconds, so Advance moves both
 * clocks together.
 */
#include "engine/host/stepped_host.h"

namespace engine {

SteppedHost::SteppedHost() {
    const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
    SetUtcNow(DateTime::FromUnix(std::chrono::duration_cast<TimeSpan>(since1970)));
}

void SteppedHost::SetUtcNow(DateTime now) {
    // With 10 seconds elapsed, setting 12:00:00 stores 11:59:50, and UtcNow adds the 10 back.
    utcTicksAtZero = (now - SpanFromSeconds(elapsed)).ticks;
}

DateTime SteppedHost::UtcNow() const {
    return DateTime{utcTicksAtZero, DateTime::Kind::Utc} + SpanFromSeconds(elapsed);
}

bool SteppedHost::RequestReview() {
    ++reviewRequests;
    return reviewAvailable;
}

}  // namespace engine
