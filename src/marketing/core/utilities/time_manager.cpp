/*
 * Stores the UTC time in the preferences when the game is paused and works out from it how long
 * the player was away. Activate must be called before a pause is recorded, so the previous run's
 * time should be read first. The reading side turns the stored time into local time, to compare it
 * with the local clock.
 */
#include "marketing/core/utilities/time_manager.h"

#include <limits>

#include "engine/describe/fields.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "marketing/core/utilities/text.h"

namespace Vornic::MarketingSDK::Core::Utilities {
namespace {

using engine::DateTime;

// The binary form of a local time: its ticks in UTC, under two bits that give its kind.
constexpr std::int64_t kLocalKindBit = std::numeric_limits<std::int64_t>::min();
// Keeps the low 62 bits, which are the ticks, and clears the two above them.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

}  // namespace

void TimeManager::CreateUnlessPresent() {
    // Calling this again while a manager exists does nothing.
    if (engine::Scene::Find<TimeManager>()) return;
    engine::Object& object = engine::Object::Create("TimeManager");
    engine::Scene::KeepAcrossLoads(object);
    object.Add<TimeManager>();
}

void TimeManager::OnPause(bool paused) {
    if (!paused || !IsActivated()) return;
    // The kind bit is the sign bit, so the stored number is negative; it is read back as a signed
    // one.
    engine::Preferences::SetString(PrefsKeyGameLeaveTime, std::to_string(GetUtcTime().ticks | kLocalKindBit));
}

DateTime TimeManager::GetGameLastLeaveTime() {
    const auto stored = ParseNumber<std::int64_t>(engine::Preferences::GetString(PrefsKeyGameLeaveTime));
    // With nothing stored, or text that is no number, this is the present time, and the time away
    // comes out at about zero.
    return stored ? DateTime{*stored & kTicksMask, DateTime::Kind::Utc}.ToLocal() : GetSystemTime();
}

double TimeManager::GetOfflinePassedSeconds() {
    return engine::TotalSeconds(GetSystemTime() - GetGameLastLeaveTime());
}

double TimeManager::GetSecondsFromCurrentTimeToGivenTime(DateTime target) {
    return engine::TotalSeconds(target - GetSystemTime());
}

DateTime TimeManager::ChangeTime(DateTime date, int hours, int minutes, int seconds) {
    // The parts are added as durations and are not checked: 90 minutes count as an hour and a
    // half, and 24 hours or more run into a later day.
    return date.Date() + (std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds));
}

}  // namespace Vornic::MarketingSDK::Core::Utilities
