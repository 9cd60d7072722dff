/*
 * Runs the game against simulated phone services and checks which notifications reach the player.
 * Local ones go through the manager into its queue; taking the focus from the engine hands the
 * queue to the notification centre, and giving it back empties the centre again. NoonRun sets the
 * clock before the run settles, so that fire times and quiet hours can be compared exactly. Other
 * tests pin the bytes of the saved queue and how a Firebase platform follows its authorization.
 */
#include <fmt/ranges.h>

#include "engine/crypto/crypto.h"
#include "marketing/core/notification/notification_manager.h"
#include "marketing/production/firebase/firebase_remote_notification_platform.h"
#include "marketing/production/notification/pending_notification.h"
#include "services/local/local_notification_center.h"
#include "tests/marketing/marketing_run.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace marketing::Notification;
using namespace Vornic::MarketingSDK::Production::Notification;
using engine::DateTime;

DateTime At(int day, int hour, int minute = 0) {
    return DateTime::FromParts({2025, 6, day, hour, minute}, DateTime::Kind::Local);
}

NotificationManager& Notifications() {
    return *MarketingSDK::NotificationManager();
}

/// Started at noon on the 1st.
struct NoonRun : MarketingRun {
    explicit NoonRun(const char* marketing = "{}") : MarketingRun({.marketing = marketing}) {
        host.SetUtcNow(At(1, 12));
        Settle();
    }

    /// What the notification centre is to show, by title.
    static std::map<std::string, services::NotificationCenter::Notification> Scheduled() {
        // Titles are the keys, so a test has to give its notifications different ones, or the
        // later would hide the earlier. They also come out sorted, whatever the order of delivery.
        std::map<std::string, services::NotificationCenter::Notification> byTitle;
        auto& center = dynamic_cast<services::LocalNotificationCenter&>(services::Get<services::NotificationCenter>());
        for (const auto& [id, notification] : center.scheduled) byTitle[notification.title] = notification;
        return byTitle;
    }
    static std::string ScheduledTitles() {
        std::string titles;
        for (const auto& [title, notification] : Scheduled()) titles += title;
        return titles;
    }
};

TEST(QuietHours, GiveTheTimeLeftAlsoAcrossMidnight) {
    struct Case {
        const char *end, *start;
        int hour;
        std::optional<engine::TimeSpan> remaining;
    };
    // The first time opens the quiet period, the second closes it. From 0100 to 0800, three
    // o'clock leaves 5 hours, eight sharp is still inside with 0, and nine is outside with no
    // value. Where the first is the later one the period crosses midnight: 2300 to 0700 leaves 8
    // hours at 23. A malformed time gives no period, even at three.
    for (const Case& c : std::vector<Case>{{"0100", "0800", 3, 5h},
                                           {"0100", "0800", 1, 7h},
                                           {"0100", "0800", 8, 0h},
                                           {"0100", "0800", 9},
                                           {"0100", "0800", 0},
                                           {"2300", "0700", 3, 4h},
                                           {"2300", "0700", 23, 8h},
                                           {"2300", "0700", 22},
                                           {"1:00", "0800", 3},
                                           {"0100", "2460", 3}}) {
        const NotificationPeriodTime period{c.end, c.start};
        EXPECT_EQ(period.IsInsideRestrictTime(At(1, c.hour)), c.remaining) << c.end << " " << c.start << " " << c.hour;
    }
}

TEST(NotificationQueue, IsScheduledWhenThePlayerLeavesWithBadgesInOrderOfDelivery) {
    NoonRun run;
    // Sent in the reverse order of delivery, so that the badge numbers below, 1 for a and 2 for b,
    // must come from the fire times.
    Notifications().SendNotification({.title = "b"}, 600);
    Notifications().SendNotification({.title = "a", .reschedule = true}, 300);
    Notifications().SendNotification({.title = "too soon"}, 1);
    Notifications().CancelNotification(Notifications().SendNotification({.title = "cancelled"}, 900));
    EXPECT_EQ(run.ScheduledTitles(), "");

    run.engine->SetFocused(false);
    EXPECT_EQ(run.ScheduledTitles(), "ab");
    EXPECT_EQ(run.Scheduled()["a"].badgeNumber, 1);
    EXPECT_EQ(run.Scheduled()["b"].badgeNumber, 2);
    EXPECT_EQ(run.Scheduled()["b"].channelId, "game_channel0");

    run.engine->SetFocused(true);
    EXPECT_EQ(run.ScheduledTitles(), "");
    // Of the two still queued, only a was sent with reschedule, so it alone is there after the
    // relaunch.
    run.Relaunch();
    run.Settle();
    run.engine->SetFocused(false);
    EXPECT_EQ(run.ScheduledTitles(), "a");
}

TEST(NotificationQueue, DelaysTheHighestPrioritiesPastTheQuietHoursAndDropsTheRest) {
    // They are checked from the last to the first, and the one that makes room may be one that is yet to be checked.
    struct Case {
        std::vector<int> priorities;  ///< Of a, b, c...
        const char* kept;
    };
    // Among equals the last sent win: of four ones, a goes. In 5, 1, 0, 1 the lowest, c, goes. In
    // the last case f, e and d come first, then c with its 9 has room made by one not yet checked,
    // so four stay, not three. A -1 is dropped even where there is room.
    for (const Case& c : std::vector<Case>{{{-1, 0}, "b"},
                                           {{1, 1, 1, 1}, "bcd"},
                                           {{5, 1, 0, 1}, "abd"},
                                           {{9, 1, 2, 3}, "acd"},
                                           {{0, 1, 9, 2, 3, 4}, "cdef"}}) {
        NoonRun run;
        std::string title = "a";
        for (int priority : c.priorities) {
            Notifications().SendNotification({.title = title, .priority = priority}, At(2, 3));
            ++title[0];
        }
        run.engine->SetFocused(false);

        EXPECT_EQ(run.ScheduledTitles(), c.kept);
        // The quiet hours end at 0800 and the delay may add up to two hours more, so a range is
        // checked, with 10:00 itself left out.
        for (const auto& [name, kept] : run.Scheduled()) EXPECT_THAT(kept.fireTime, AllOf(Ge(At(2, 8)), Lt(At(2, 10))));
    }
}

TEST(NotificationQueue, DropsADelayedOneWhenThePlayerReturnsInItsMorning) {
    for (auto [returnTime, kept] : {std::pair{At(1, 20), "a"}, {At(2, 8, 30), ""}}) {
        NoonRun run;
        Notifications().SendNotification({.title = "a", .reschedule = true}, At(3, 3));
        run.engine->SetFocused(false);
        // The clock moves while the player is away. Leaving a second time schedules what the queue
        // still holds, so no title means that the return dropped the notification.
        run.host.SetUtcNow(returnTime);
        run.engine->SetFocused(true);
        run.engine->SetFocused(false);
        EXPECT_EQ(run.ScheduledTitles(), kept);
    }
}

TEST(LocalNotification, ThatFallsDueInTheGameExpiresFromAQueueAndIsDeliveredWithoutOne) {
    for (auto [mode, outcome] : {std::pair{"{}", "expired a"}, {R"({"notificationMode": "NoQueue"})", "delivered a"}}) {
        NoonRun run(mode);
        engine::Tracked listener;
        Lines heard;
        Notifications().OnLocalNotificationExpired.Subscribe(
            &listener, [&](auto& info) { heard.push_back("expired " + info.Title); });
        Notifications().OnLocalNotificationDelivered.Subscribe(
            &listener, [&](auto& info) { heard.push_back("delivered " + info.Title); });
        EXPECT_GE(Notifications().SendNotification({.title = "a"}, 5), 0);

        run.Wait(4.9);
        EXPECT_THAT(heard, IsEmpty());
        // Now 5.9 seconds have passed, beyond the 5 asked for. ElementsAre also rejects a second
        // report of either kind.
        run.Wait(1);
        EXPECT_THAT(heard, ElementsAre(outcome));
    }
}

TEST(LocalNotification, IsHeldBackWhileSwitchedOffAndRefusedBeforeTheStart) {
    NoonRun run;
    Notifications().SetIsEnabled(false);
    // Taken into the queue though notifications are off, and kept over the relaunch by reschedule,
    // so it is scheduled once they are on again.
    Notifications().SendNotification({.title = "a", .reschedule = true}, 600);
    run.engine->SetFocused(false);
    EXPECT_EQ(run.ScheduledTitles(), "");

    run.Relaunch();
    EXPECT_FALSE(Notifications().IsEnabled());
    // The run has not settled yet, so this one is refused and must not turn up at the end.
    EXPECT_EQ(Notifications().SendNotification({.title = "early"}, 600), kNoNotification);
    Notifications().SetIsEnabled(true);
    run.Settle();
    run.engine->SetFocused(false);
    EXPECT_EQ(run.ScheduledTitles(), "a");
}

TEST(LocalNotification, ThatOpenedTheGameGivesItsData) {
    MarketingRun run({.services = R"({"openingNotificationData": "gift"})"});
    run.Settle();
    EXPECT_EQ(Notifications().GetOpenedNotificationData(), "gift");

    services::LocalServices::Current().openingNotificationData.reset();
    EXPECT_FALSE(Notifications().IsAppOpenedUsingNotification());
}

TEST(LocalNotification, StopsListeningToThePhoneWhenTornDown) {
    NoonRun run;
    auto& center = dynamic_cast<services::LocalNotificationCenter&>(services::Get<services::NotificationCenter>());
    EXPECT_TRUE(center.onReceived.HasListeners());
    Notifications().Teardown();
    EXPECT_FALSE(center.onReceived.HasListeners());
}

TEST(NotificationPermission, IsReportedOnlyWhenAskedForAndAuthorizesPushEitherWay) {
    for (bool ask : {true, false}) {
        MarketingRun run({.marketing = fmt::format(R"({{"isAutoRequestNotificationPermission": {}}})", ask)});
        engine::Tracked listener;
        int reports = 0;
        Notifications().OnPermissionChanged.Subscribe(&listener, [&](PermissionStatus) { ++reports; });
        run.Settle();

        EXPECT_EQ(reports, ask ? 1 : 0);
        EXPECT_THAT(TakeCalls<services::FirebaseSdk>(), Contains("RegisterForMessages"));
    }
}

TEST(NotificationFile, HasExactlyTheseBytesAndIsEmptyWhenDamaged) {
    TempFolder folder;
    const auto file = folder.Path() / "notifications.bin";
    const DefaultSerializer serializer(file);
    EXPECT_THAT(serializer.Deserialize(), IsEmpty());

    // Values whose byte order shows: 258 is 0x102 and is saved as 02 01 00 00, and the fire time's
    // eight differing bytes come out reversed.
    serializer.Serialize(
        {{{.id = 258, .channelId = "c", .title = "T", .body = "Bo", .data = "d", .fireTime = {0x01020304F5060708}},
          -1,
          true}});
    const std::string bytes = ReadWholeFile(file);
    // The number of entries takes four bytes, lowest first, and a text is its length and then its
    // bytes, as 02 42 6f for Bo. The channel follows title and body, unlike in the struct; a
    // changed order would make queues saved earlier unreadable.
    EXPECT_EQ(engine::ToHex(bytes),
              fmt::format("{}", fmt::join(Lines{"02", "01000000", "0102010000", "0154", "02426f", "00", "0163", "0164",
                                                "00", "080706f504030201", "ffffffff", "01"},
                                          "")));
    const auto read = serializer.Deserialize();
    // The number fills all eight bytes, so the kind is not in the file and the reader has to
    // supply it.
    EXPECT_EQ(read.at(0).fireTime.kind, DateTime::Kind::Local);
    serializer.Serialize(read);
    EXPECT_EQ(ReadWholeFile(file), bytes);

    // Entry counts of 2147483647 and -1, then a broken title length after the first ten bytes (1 +
    // 4 + 5).
    Lines damaged{"\x02\xff\xff\xff\x7f" + bytes.substr(5), "\x02\xff\xff\xff\xff",
                  bytes.substr(0, 10) + "\xff\xff\xff\xff\x07"};
    // Cuts at each length, from empty to one byte short; an empty file is damaged, a missing one
    // is not.
    for (std::size_t length = 0; length < bytes.size(); ++length) damaged.push_back(bytes.substr(0, length));
    ExpectLoggedError("notifications.bin cannot be read");
    for (const std::string& content : damaged) {
        WriteWholeFile(file, content);
        EXPECT_THAT(serializer.Deserialize(), IsEmpty());
        // The first reading has moved the file away, so this one finds none and logs nothing.
        EXPECT_THAT(serializer.Deserialize(), IsEmpty());
    }
    std::filesystem::create_directory(file);
    EXPECT_THAT(serializer.Deserialize(), IsEmpty());
    EXPECT_THAT(serializer.Deserialize(), IsEmpty());
    // The 34 bytes give 34 cuts, 37 contents with the three above, and the folder makes it 38
    // errors.
    EXPECT_EQ(CountLogged("cannot be read"), std::ssize(damaged) + 1) << "once for each, then it is out of the way";

    // Each is kept as it was found.
    EXPECT_FALSE(std::filesystem::exists(file));
    // The first keeps the plain name and the nth gets -n, so none overwrites another: the last
    // content is 37, the folder 38.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "notifications.bin.damaged"), damaged.at(0));
    EXPECT_EQ(ReadWholeFile(folder.Path() / fmt::format("notifications.bin.damaged-{}", damaged.size())),
              damaged.back());
    EXPECT_TRUE(is_directory(folder.Path() / fmt::format("notifications.bin.damaged-{}", damaged.size() + 1)));
    EXPECT_TRUE(serializer.Serialize({}));
    EXPECT_EQ(engine::ToHex(ReadWholeFile(file)), "0200000000");
}

TEST(PushMessages, AreHeardOnlyWhileAuthorizedAndChannelsAreTopics) {
    MarketingRun run({.platforms = MarketingRun::Platforms::DoNothing});
    FirebaseRemoteNotificationPlatform push(*MarketingSDK::Instance(), *MarketingSDK::Settings(), true);
    const auto receive = [] {
        services::Get<services::FirebaseSdk>().onMessageReceived.Raise({.notification = {{"Hi", "there"}}});
    };
    push.Initialize(true);
    push.Authorized();
    push.SubscribeNotificationChannels({{"news"}});
    run.Settle();
    receive();
    push.Unauthorized();
    receive();

    EXPECT_THAT(push.RegistrationToken(), Not(IsEmpty()));
    EXPECT_THAT(push.AndroidCustomActivity(), IsEmpty());
    push.SetAndroidCustomActivity("com.vornic.pellory.PushActivity");
    EXPECT_EQ(push.AndroidCustomActivity(), "com.vornic.pellory.PushActivity");
    EXPECT_EQ(CountLogged("Title: Hi\nBody: there"), 1);
    EXPECT_EQ(CountLogged("SubscribeAsync_news completed"), 1);

    ExpectLoggedError("UnsubscribeAsync_news encounted an error.");
    ExpectLoggedError("Error.NoRegistrationToken: ");
    // Set after the subscription has succeeded, so that the unsubscription alone fails.
    services::LocalServices::Current().failures = {services::LocalFailure::Topics};
    push.UnsubscribeNotificationChannels({"news"});
    run.Step();
}

}  // namespace
