#include "app/register_types.h"
#include "engine/audio/music_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/screens/ab_secme.h"
#include "game/screens/loading_panel.h"
#include "game/screens/menu_panel.h"
#include "game/screens/settings_popup.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "tests/game/game_fixture.h"

namespace {

TEST(LoadingScreen, WaitsOnceMoreForRemoteValuesThatHaveNotCome) {
    GameFixture game({.stages = "Bare", .stayInLoading = true});
    game.Wait(2.9);
    EXPECT_TRUE(game.Find<LoadingPanel>().IsShown());
    ASSERT_FALSE(Vornic::MarketingSDK::Core::MarketingSDK::RemoteConfig()->IsRemoteFetched());

    game.Wait(3);
    EXPECT_FALSE(game.Manager().IsLoadingFinished());
    game.Wait(0.2);
    EXPECT_TRUE(game.Manager().IsLoadingFinished());
    EXPECT_FALSE(game.Find<LoadingPanel>().Owner().Get<engine::Canvas>().IsShown());
}

TEST(Menu, SwitchesWorkAtOnceAndTheStoredOnesComeBack) {
    GameFixture game({.stages = "Bare"});
    game.Press(game.Find<MenuPanel>().settingsButton);
    EXPECT_FALSE(game.Find<MenuPanel>().startButton->CanBeTapped());
    EXPECT_TRUE(engine::MusicSource::Playing());

    game.Press(game.Find<MenuPanel>().soundToggle);
    game.Press(game.Find<MenuPanel>().hapticToggle);
    game.Press(game.Find<SettingsPopup>().vibrationToggle);
    EXPECT_FALSE(engine::MusicSource::Playing());
    game.Press(game.Find<SettingsPopup>().closeButton);
    game.Play();

    game.Relaunch();
    EXPECT_TRUE(game.Find<MenuPanel>().hapticToggle->IsOn());
    game.Find<SettingsPopup>().vibrationToggle->SetIsOn(true);
    EXPECT_FALSE(game.Manager().IsVibrationEnabled()) << "the hidden popup changes nothing";
}

TEST(DeveloperScreen, WipesTheProgressOnlyForAnotherStateAndLoadsTheGame) {
    struct Case {
        const char* stored;
        int choice;
        const char* chosen;
        bool keeps;
    };
    for (auto [stored, choice, chosen, keeps] :
         {Case{"Key", 2, "Key", true}, {"Key", 1, "BonusLevel", false}, {"nonsense", 0, "Control", true}}) {
        TestRun run({.registerTypes = app::RegisterTypes,
                     .scene = 0,
                     .preferences = fmt::format(R"({{"ABState": "{}", "Money": 70}})", stored)});
        const ABSecme& screen = *engine::Scene::Find<ABSecme>();

        screen.dropdown->SetValue(choice);
        screen.AbDoneButton->onClick.Raise();
        run.Step(2);

        EXPECT_EQ(engine::Preferences::GetString("ABState"), chosen);
        EXPECT_EQ(PlayerSaveData::GetMoney(), keeps ? 70 : 0);
        EXPECT_EQ(GameManager::Instance().CurrentGameState(), GameState::Loading);
    }
}

}  // namespace
