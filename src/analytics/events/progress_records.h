/*
 * Declares the records for levels, tutorials, upgrades, in-game events, social actions and button
 * taps. Each derives from EventRecord, whose constructor gets the event's name and the kind of
 * user data to go with it. A record can be built in one call or default-constructed and filled
 * member by member, since its members are public.
 */
#pragma once

#include "analytics/events/analytic_data.h"

// How the player gets on.
namespace Vornic::Quenfel::Events::Data {

/// A level was started, finished, failed or skipped.
struct LevelData : EventRecord {
    // The full constructor delegates here, so the name and the user data kind can't differ between
    // the two ways of building a record.
    LevelData() : EventRecord("level", UserDataKind::UserDataLite) {}
    LevelData(Long oldLevel, Long newLevel, Events::ProgressType progressType, OptionalText progressDetail);
    void DescribeValues(Keys& keys) override;

    Long OldLevel = 0;
    Long NewLevel = 0;
    // The braces set the enumeration to 0, which its text table writes as "start". A record whose
    // type was never set therefore looks like a started level.
    Events::ProgressType ProgressType{};
    OptionalText ProgressDetail;
};

namespace Serialize {
// Lets a level be serialised through a free function; the work is done by the record's own ToJson.
inline std::string ToJson(const LevelData& self) {
    return self.ToJson();
}
}  // namespace Serialize

/// A step of a tutorial.
struct TutorialData : EventRecord {
    TutorialData() : EventRecord("tutorial", UserDataKind::UserData) {}
    TutorialData(Long step, Text stepName, Text tutorialName);
    void DescribeValues(Keys& keys) override;

    Long Step = 0;
    Text StepName;
    Text TutorialName;
};

/// Something reached a new level.
struct UpgradeData : EventRecord {
    UpgradeData() : EventRecord("upgrade", UserDataKind::UserData) {}
    UpgradeData(Text progressionType, Long progressionId, Long progressionLevel, Events::UpgradeType upgradeType);
    void DescribeValues(Keys& keys) override;

    Text ProgressionType;
    Long ProgressionId = 0;
    Long ProgressionLevel = 0;
    // Starts at 0, which the table of upgrade texts writes as "bundle".
    Events::UpgradeType UpgradeType{};
};

/// Progress in a timed in-game event.
struct EventData : EventRecord {
    // This record and SocialData pass a third argument to EventRecord; the others in this header
    // leave it out.
    EventData() : EventRecord("event", UserDataKind::UserData, true) {}
    EventData(Long eventId, Text eventType, Long joinCount, Text joinType, Long missionId, Text missionStatus,
              Text missionType, Long totalMissions, Long claimedMissions);
    void DescribeValues(Keys& keys) override;

    Long EventId = 0;
    Text EventType;
    Text JoinType;
    Long MissionId = 0;
    Text MissionType;
    Long ClaimedMissions = 0;
    Long TotalMissions = 0;
    Text MissionStatus;
    Long JoinCount = 0;
};

/// The player joined a timed in-game event.
struct EventJoinData : EventRecord {
    EventJoinData() : EventRecord("event_join", UserDataKind::UserDataLite) {}
    EventJoinData(Long eventId, Text joinType, Text eventType);
    void DescribeValues(Keys& keys) override;

    Long EventId = 0;
    Text EventType;
    Text JoinType;
};

/// Something done with other players.
struct SocialData : EventRecord {
    SocialData() : EventRecord("social", UserDataKind::UserData, true) {}
    SocialData(Text type, Text action, Text reason, OptionalText detail);
    void DescribeValues(Keys& keys) override;

    Text Type;
    Text Action;
    Text Reason;
    OptionalText Detail;
};

/// A button was tapped.
struct ClickData : EventRecord {
    ClickData() : EventRecord("click", UserDataKind::UserDataLite) {}
    ClickData(Text screenName, Text buttonName);
    void DescribeValues(Keys& keys) override;

    Text ScreenName;
    Text ButtonName;
};

}  // namespace Vornic::Quenfel::Events::Data
