/*
 * Fills the records of the player's progress and pairs their members with wire keys and rules. A
 * full constructor first delegates to the default one, which gives EventRecord the event's name,
 * and then stores its arguments. It checks no values: a bad one is stored as it is, and the rules
 * are handed to Keys only in DescribeValues.
 */
#include "analytics/events/progress_records.h"

namespace Vornic::Quenfel::Events::Data {

using namespace Rules;

LevelData::LevelData(Long oldLevel, Long newLevel, Events::ProgressType progressType, OptionalText progressDetail)
    : LevelData() {
    OldLevel = oldLevel;
    NewLevel = newLevel;
    ProgressType = progressType;
    ProgressDetail = std::move(progressDetail);
}

void LevelData::DescribeValues(Keys& keys) {
    // The two minimums differ: a first step from level 0 to 1 meets both, but a NewLevel left at
    // its default of 0 falls short of 1.
    keys.Always("old_level", OldLevel, AtLeast{0});
    keys.Always("new_level", NewLevel, AtLeast{1});
    keys.Always("progress_type", ProgressType);
    // Absent and empty are not the same here: no detail is fine, while an empty one is shorter
    // than the minimum of 1.
    keys.Optional("progress_detail", ProgressDetail, Length(1, 50));
}

TutorialData::TutorialData(Long step, Text stepName, Text tutorialName) : TutorialData() {
    Step = step;
    StepName = std::move(stepName);
    TutorialName = std::move(tutorialName);
}

void TutorialData::DescribeValues(Keys& keys) {
    keys.Always("step", Step);
    keys.Always("step_name", StepName);
    keys.Always("tutorial_name", TutorialName);
}

UpgradeData::UpgradeData(Text progressionType, Long progressionId, Long progressionLevel,
                         Events::UpgradeType upgradeType)
    : UpgradeData() {
    ProgressionType = std::move(progressionType);
    ProgressionId = progressionId;
    ProgressionLevel = progressionLevel;
    UpgradeType = upgradeType;
}

void UpgradeData::DescribeValues(Keys& keys) {
    keys.Always("progression_type", ProgressionType, Length(1, 50));
    keys.Always("progression_id", ProgressionId);
    // AtLeast sets only the minimum; the maximum stays the largest 64-bit number.
    keys.Always("progression_level", ProgressionLevel, AtLeast{0});
    keys.Always("upgrade_type", UpgradeType);
}

// The arguments come in another order than the keys, and neighbours often share a type. Swapping
// totalMissions and claimedMissions, for one, still compiles and reports wrong numbers.
EventData::EventData(Long eventId, Text eventType, Long joinCount, Text joinType, Long missionId, Text missionStatus,
                     Text missionType, Long totalMissions, Long claimedMissions)
    : EventData() {
    EventId = eventId;
    EventType = std::move(eventType);
    JoinCount = joinCount;
    JoinType = std::move(joinType);
    MissionId = missionId;
    MissionStatus = std::move(missionStatus);
    MissionType = std::move(missionType);
    TotalMissions = totalMissions;
    ClaimedMissions = claimedMissions;
}

void EventData::DescribeValues(Keys& keys) {
    keys.Always("event_id", EventId);
    keys.Always("event_type", EventType);
    // A minimum of 0 lets an empty text through; only more than 50 characters, or text that is not
    // UTF-8, breaks the rule.
    keys.Always("join_type", JoinType, Length(0, 50));
    keys.Always("mission_id", MissionId);
    keys.Always("mission_type", MissionType, Length(0, 50));
    keys.Always("claimed_missions", ClaimedMissions);
    keys.Always("total_missions", TotalMissions);
    keys.Always("mission_status", MissionStatus, Length(0, 50));
    keys.Always("join_count", JoinCount, AtLeast{0});
}

// joinType comes before eventType here, the reverse of their order in EventData's constructor, and
// both are Text, so a mix-up compiles.
EventJoinData::EventJoinData(Long eventId, Text joinType, Text eventType) : EventJoinData() {
    EventId = eventId;
    JoinType = std::move(joinType);
    EventType = std::move(eventType);
}

void EventJoinData::DescribeValues(Keys& keys) {
    keys.Always("event_id", EventId);
    keys.Always("event_type", EventType);
    keys.Always("join_type", JoinType, Length(0, 50));
}

SocialData::SocialData(Text type, Text action, Text reason, OptionalText detail) : SocialData() {
    Type = std::move(type);
    Action = std::move(action);
    Reason = std::move(reason);
    Detail = std::move(detail);
}

void SocialData::DescribeValues(Keys& keys) {
    keys.Always("type", Type, Length(0, 50));
    keys.Always("action", Action, Length(0, 50));
    keys.Always("reason", Reason, Length(0, 50));
    keys.Optional("detail", Detail, Length(0, 200));
}

ClickData::ClickData(Text screenName, Text buttonName) : ClickData() {
    ScreenName = std::move(screenName);
    ButtonName = std::move(buttonName);
}

void ClickData::DescribeValues(Keys& keys) {
    // Rejects an empty name but sets no upper limit on its length.
    keys.Always("screen_name", ScreenName, MinLength(1));
    keys.Always("button_name", ButtonName, MinLength(1));
}

}  // namespace Vornic::Quenfel::Events::Data
