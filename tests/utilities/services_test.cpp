/*
 * Checks the frame rate test, the bot names and the avatars, with a TestRun holding the registered
 * types and the resources. The resources are the game's own, a file list given to the run, or left
 * out through gameContent. An error that a test provokes is announced with ExpectLoggedError
 * before the code that logs it.
 */
#include <set>

#include "engine/storage/preferences.h"
#include "tests/support/test_run.h"
#include "utilities/register_types.h"
#include "utilities/services/avatar_manager.h"
#include "utilities/services/bot_manager.h"
#include "utilities/services/dynamic_settings.h"

namespace Vornic::Utility::GenericUtilities {
namespace {

using testing::ElementsAre;

TEST(DynamicSettings, RemembersItsVerdictForOneMinimum) {
    TestRun run({.registerTypes = RegisterTypes, .framesPerSecond = 32});
    std::vector<bool> verdicts;
    // The saved result has to outlive Restart, as the second start below answers from it. The
    // handler is subscribed before StartTest because a remembered verdict is raised at once,
    // without a frame passing.
    const auto start = [&](int minimum, float duration) -> DynamicSettings& {
        run.Restart();
        verdicts.clear();
        auto& settings = run.Build(R"({"DynamicSettings": {}})").Get<DynamicSettings>();
        settings.OnTestFinished.Subscribe(&settings, [&](bool passed) { verdicts.push_back(passed); });
        settings.Initialize(minimum, duration);
        settings.StartTest();
        return settings;
    };

    start(32, 1);
    run.Wait(2);
    EXPECT_THAT(verdicts, ElementsAre(false)) << "exactly the minimum fails";
    EXPECT_EQ(CountLogged("AverageFPS:32"), 1);
    EXPECT_EQ(engine::Preferences::GetInt("DynamicSettingsSavedTestResult"), 1);

    EXPECT_FALSE(start(32, 1).IsTestActive());
    EXPECT_THAT(verdicts, ElementsAre(false));

    // A duration of 0 sets no end, so two seconds bring no verdict until StopTest asks for it. The
    // failure saved for 32 does not count for the new minimum of 31, which 32 frames a second
    // exceed.
    DynamicSettings& endless = start(31, 0);
    run.Wait(2);
    EXPECT_THAT(verdicts, ElementsAre());
    endless.StopTest();
    EXPECT_THAT(verdicts, ElementsAre(true));
}

TEST(BotManager, MakesNamesOfThreeToTenCharacters) {
    struct Case {
        const char* list;
        const char* everyName;
        std::vector<std::string> someNames;
    };
    // The first list holds one name, x, among blank lines; it is too short and gets digits, as in
    // X07. The second has 12 characters and is cut to ten, as in DoliZeasgt.
    const Case cases[] = {
        {"\r\n\nx\r\r", "X[0-9]{2}|Xx[0-9]{1,8}", {"X07", "Xx0"}},
        {"doliZeasgtbj", "[A-Z0-9].{2,9}", {"DoliZeasgt", "Dod", "Jbj", "0011298765"}},
    };
    for (const auto& [list, everyName, someNames] : cases) {
        TestRun run({.registerTypes = RegisterTypes, .files = {{"resources/BotNameDatabase.txt", list}}});
        std::set<std::string> names;
        for (int i = 0; i < 10'000; ++i) names.insert(BotManager::GetRandomBotName());
        EXPECT_THAT(names, testing::Each(testing::MatchesRegex(everyName)));
        EXPECT_THAT(names, testing::IsSupersetOf(someNames));
    }
    // The ë takes two bytes in UTF-8, so reversing byte by byte would break it.
    EXPECT_EQ(BotManager::Reverse("Zoë!"), "!ëoZ");
}

TEST(PlayerLists, ComeFromTheGamesResources) {
    TestRun run({.registerTypes = RegisterTypes});
    EXPECT_NE(BotManager::GetRandomBotName(), "");
    EXPECT_NE(AvatarManager::GetRandomAvatarSprite(), nullptr);
    EXPECT_NE(AvatarManager::GetAvatarSprite(AvatarManager::GetAvatarSpriteCount() - 1), nullptr);

    ExpectLoggedError(R"("-1" is outside the "avatarSprites" length.)");
    EXPECT_EQ(AvatarManager::GetAvatarSprite(-1), nullptr);
}

TEST(PlayerLists, GiveNothingWhenTheResourcesAreMissing) {
    ExpectLoggedError("File not found at : Assets/Resources/BotNameDatabase.asset");
    ExpectLoggedError(R"("avatarSprites" is empty.)");
    TestRun run({.registerTypes = RegisterTypes, .gameContent = false});

    EXPECT_EQ(BotManager::GetRandomBotName(), "");
    EXPECT_EQ(AvatarManager::GetRandomAvatarSprite(), nullptr);
    EXPECT_EQ(CountLogged("Please create Avatar Database"), 1);
}

}  // namespace
}  // namespace Vornic::Utility::GenericUtilities
