/*
 * Checks how remote values find their way into static fields. A run starts with the fields at
 * their defaults, fetches text from simulated services and writes it into the fields of the same
 * name, parsed by the field's type. What arrives after loading has been declared complete waits
 * for the next run, and a value set by hand wins over the fetch. Tunables and Twin are field sets
 * that some tests register on top of the SDK's own.
 */
#include "marketing/core/remote_config/remote_config_manager.h"
#include "marketing/core/remote_config/remote_configs.h"
#include "marketing/core/remote_config/remote_fields.h"
#include "tests/marketing/marketing_run.h"

namespace {

using namespace testing;
using namespace marketing::RemoteConfig;
using marketing::MarketingSDKRemoteConfigs;

ENGINE_ENUM(Flavour, Vanilla, Lemon, Berry);

struct Tunables {
    static void Describe(engine::Fields<Tunables>& fields) {
        fields.Mark(RemoteConfigDefinitionClassAttribute{});
        ENGINE_FIELDS(fields, Flag, Count, Big, Speed, Exact, Word, Taste, Counts, Speeds, Words);
    }

    static inline engine::RunStatic<bool> Flag{true};
    static inline engine::RunStatic<int> Count{7};
    static inline engine::RunStatic<std::int64_t> Big{7};
    static inline engine::RunStatic<float> Speed{1.5f};
    static inline engine::RunStatic<double> Exact{0.25};
    static inline engine::RunStatic<std::string> Word{"plain"};
    static inline engine::RunStatic<Flavour> Taste{Flavour::Lemon};
    static inline engine::RunStatic<std::vector<int>> Counts{{1, 2, 3}};
    static inline engine::RunStatic<std::vector<float>> Speeds;
    static inline engine::RunStatic<Lines> Words;
};

// Shares a field name with the SDK's own remote configs but has another default, 1 against 30, so
// a value of 5 shows whether both were written.
struct Twin {
    static void Describe(engine::Fields<Twin>& fields) {
        fields.Mark(RemoteConfigDefinitionClassAttribute{});
        ENGINE_FIELDS(fields, InterstitialCooldown);
    }

    static inline engine::RunStatic<int> InterstitialCooldown{1};
};

constexpr const char* kCooldownOfFive = R"({"remoteValues": {"InterstitialCooldown": "5"}})";

TEST(RemoteValues, FillFieldsOfEveryTypeAndAMalformedOneLeavesTheDefault) {
    AllowLoggedError("value is not valid which coming from Firebase.");
    struct Case {
        const char *key, *remote, *value;
        bool malformed = false;
    };
    // The expected value is the field's text form, so false is 0 and Lemon is 1. A bad value
    // leaves the whole default: 4_x does not keep the 4. Blanks around numbers and list items are
    // dropped but stay in a plain string. An empty text is an empty list, yet no number. An enum
    // takes a name or a number it has, and 5000000000 fits Big but not Count.
    for (const Case& c : std::vector<Case>{{"Flag", "False", "0"},
                                           {"Flag", "0", "0"},
                                           {"Flag", "maybe", "1", true},
                                           {"Count", " -3 ", "-3"},
                                           {"Count", "2.5", "7", true},
                                           {"Count", "5000000000", "7", true},
                                           {"Big", "5000000000", "5000000000"},
                                           {"Big", "", "7", true},
                                           {"Speed", "2.25", "2.25"},
                                           {"Speed", "2,25", "1.5", true},
                                           {"Speed", "nan", "1.5", true},
                                           {"Exact", "1e-3", "0.001"},
                                           {"Word", " as is ", " as is "},
                                           {"Taste", "Berry", "2"},
                                           {"Taste", "0", "0"},
                                           {"Taste", "9", "1", true},
                                           {"Taste", "Mud", "1", true},
                                           {"Counts", "4_ 5", "4_5"},
                                           {"Counts", "", ""},
                                           {"Counts", "4_x", "1_2_3", true},
                                           {"Speeds", "0.5_2", "0.5_2"},
                                           {"Words", " a b _c", "a b_c"}}) {
        SCOPED_TRACE(fmt::format("{} = '{}'", c.key, c.remote));
        // The log goes on across the cases, so the earlier errors are taken off; the difference
        // must be 1 for a malformed value and 0 otherwise.
        const int earlierErrors = CountLogged("value is not valid");
        MarketingRun run({.services = fmt::format(R"({{"remoteValues": {{"{}": "{}"}}}})", c.key, c.remote),
                          .moreTypes = [](engine::Registry& registry) { registry.Add<Tunables>(); }});
        run.Wait(1.5);

        EXPECT_EQ(GetDefaultValuesDictionary(GetRemoteFields()).at(c.key), c.value);
        EXPECT_EQ(CountLogged("value is not valid") - earlierErrors, c.malformed);
    }
}

TEST(RemoteValues, ThatComeLateWaitForTheNextRunEvenIfItsFetchFails) {
    MarketingRun run({.services = kCooldownOfFive});
    // Loading is ended before the fetch has come in, so the default of 30 stays for this run,
    // while the 5 is kept for the next.
    MarketingSDK::RemoteConfig()->SetLoadingCompleted();
    run.Wait(2);
    EXPECT_EQ(*MarketingSDKRemoteConfigs::InterstitialCooldown, 30);

    ExpectLoggedError("Firebase, fetch failed for unknown reason!");
    ExpectLoggedError("Firebase, fetch throttled until ");
    for (const char* line : {"fetch encountered an error", "cannot be reached", "Too many requests"})
        AllowLoggedError(line);
    for (auto failure : {services::LocalFailure::RemoteFetch, services::LocalFailure::RemoteThrottle}) {
        run.Relaunch();
        services::LocalServices::Current().failures = {failure};
        run.Wait(2);
        // A failed fetch still counts as finished, so whoever waits for it is not held up; the 5
        // comes from what the first run stored.
        EXPECT_TRUE(MarketingSDK::RemoteConfig()->IsRemoteFetched());
        EXPECT_EQ(*MarketingSDKRemoteConfigs::InterstitialCooldown, 5);
    }
}

TEST(RemoteValues, ReachBothFieldsOfOneName) {
    // The clash is reported but does not keep the value from either field.
    ExpectLoggedError("Remote config has duplicate field named -> InterstitialCooldown");
    MarketingRun run(
        {.services = kCooldownOfFive, .moreTypes = [](engine::Registry& registry) { registry.Add<Twin>(); }});
    run.Wait(2);

    EXPECT_EQ(*MarketingSDKRemoteConfigs::InterstitialCooldown, 5);
    EXPECT_EQ(*Twin::InterstitialCooldown, 5);
}

TEST(RemoteValues, SetByHandOutlastTheFetchAndAreChecked) {
    MarketingRun run;
    RemoteConfigManager& remote = *MarketingSDK::RemoteConfig();
    remote.SetValue("NotificationEndTime", "2200");
    EXPECT_THROW(remote.SetValue("NoSuchKey", "1"), std::invalid_argument);
    // A malformed value from the service is logged and skipped, but one set by hand throws, as
    // does an unknown key.
    EXPECT_THROW(remote.SetValue("InterstitialCooldown", "soon"), std::invalid_argument);

    run.Wait(2);
    remote.SetLoadingCompleted();

    // The first is the value set by hand, which the finished fetch has not replaced; the other
    // three are not touched by it.
    EXPECT_THAT(MarketingSDK::Settings()->notificationPeriodTime, FieldsAre("2200", "0800", 2, 3));
}

}  // namespace
