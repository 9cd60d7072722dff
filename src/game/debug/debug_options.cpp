/*
 * Fills the debug console's sheet with options and actions. Notification options go straight to
 * the marketing settings, the cloud option is kept in the preferences, and the level actions act
 * on the level manager only while a level is unfinished.
 */
#include "game/debug/debug_options.h"

#include "engine/describe/fields.h"
#include "engine/storage/preferences.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level_manager.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/settings.h"

using Vornic::MarketingSDK::Core::MarketingSDK;
using Vornic::MarketingSDK::Core::Notification::NotificationPeriodTime;

namespace {

// Serves as option name, preference key and name in the change event, so the three stay in step.
constexpr std::string_view kUseClouds = "UseClouds";

/// An option that reads and writes through to the marketing settings.
template <class Value>
void AddNotificationOption(engine::Fields<DebugOptions>& fields, std::string_view name,
                           Value NotificationPeriodTime::*member) {
    // Settings are looked up on every access, not captured. Without them a read gives the zero
    // value and a write is dropped.
    const auto get = [member](DebugOptions&) {
        const auto* settings = MarketingSDK::Settings();
        return settings ? settings->notificationPeriodTime.*member : Value{};
    };
    const auto set = [member](DebugOptions&, const Value& value) {
        if (auto* settings = MarketingSDK::Settings()) settings->notificationPeriodTime.*member = value;
    };
    fields.Property(name, get, set).Category("Notification Settings");
}

// Null without a game manager or an unfinished level, which turns both level actions into no-ops.
LevelManager* LevelsWithUnfinishedLevel() {
    if (!GameManager::Exists()) return nullptr;
    LevelManager& levels = GameManager::Instance().Levels();
    return levels.HasUnfinishedLevel() ? &levels : nullptr;
}

}  // namespace

void DebugOptions::Describe(engine::Fields<DebugOptions>& fields) {
    AddNotificationOption(fields, "NotificationEndTime", &NotificationPeriodTime::endHour);
    AddNotificationOption(fields, "NotificationStartTime", &NotificationPeriodTime::startHour);
    AddNotificationOption(fields, "NotificationAddTime", &NotificationPeriodTime::addMaxHours);
    AddNotificationOption(fields, "MaxDelayedNotificationCount", &NotificationPeriodTime::maxQueueCount);
    fields.Property(kUseClouds, &DebugOptions::UseClouds, &DebugOptions::SetUseClouds).Category("Gameplay");
    fields.Add("HapticIndex", &DebugOptions::HapticIndex).Category("Vibrate");
    ENGINE_FIELDS(fields, PitHapticWaitTime, CarEnginePattern);
    fields.Action("GoNextLevel", &DebugOptions::GoNextLevel).Category("Level Select");
    fields.Action("GoBackLevel", &DebugOptions::GoBackLevel);
}

DebugOptions& DebugOptions::Current() {
    return engine::RunSingleton<DebugOptions>();
}

bool DebugOptions::UseClouds() const {
    // The default of 1 keeps clouds on until they are switched off.
    return engine::Preferences::GetFloat(kUseClouds, 1) == 1;
}

void DebugOptions::SetUseClouds(bool use) {
    engine::Preferences::SetFloat(kUseClouds, use ? 1 : 0);
    // Raised after the write, so a listener that calls UseClouds gets the new value. It is raised
    // even when nothing changed.
    OnPropertyChanged(kUseClouds);
}

void DebugOptions::GoNextLevel() {
    if (LevelManager* levels = LevelsWithUnfinishedLevel()) levels->CompleteLevel(true, true);
}

void DebugOptions::GoBackLevel() {
    LevelManager* levels = LevelsWithUnfinishedLevel();
    if (!levels) return;
    // The previous level is prepared before the loss is reported, so that it is already in place
    // when the level ends.
    levels->PreparePrevLevel();
    levels->CompleteLevel(false, true);
}
