/*
 * Runs the game's screens in full scenes, presses their buttons or raises their events, and lets
 * game time pass to check what is shown and when. Most tests go through GameFixture; the loading
 * and developer screens start their own TestRun, because they need special settings, stored
 * preferences or a starting scene. Many waits come in pairs just short of and just past a moment,
 * so changing a duration in the content means changing the numbers here.
 */
#include <map>

#include <fmt/format.h>

#include "app/register_types.h"
#include "app/run.h"
#include "engine/audio/music_source.h"
#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/config/ab_controller.h"
#include "game/save/player_save_data.h"
#include "game/screens/ab_secme.h"
#include "game/screens/congrats_ribbon.h"
#include "game/screens/loading_panel.h"
#include "game/screens/menu_panel.h"
#include "game/screens/settings_popup.h"
#include "game/screens/ui_panel.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "tests/game/game_fixture.h"

namespace {

namespace Marketing = Vornic::MarketingSDK::Core;
using Marketing::RemoteConfig::RemoteConfigPlatformBase;

// Reports itself ready but never says that its values have loaded, which leaves the loading screen
// waiting for them. The inherited constructors let the registry's factory build it from a
// component and the settings.
class SilentRemoteConfig : public RemoteConfigPlatformBase {
public:
    using RemoteConfigPlatformBase::RemoteConfigPlatformBase;
    void Initialize(bool) override { InitializeFinished(); }
};

// Adds to the app's own types and does not replace them. "Silent" is the name by which the
// settings in the test below choose this service.
void RegisterWithSilentService(engine::Registry& registry) {
    app::RegisterTypes(registry);
    registry.AddFactory<SilentRemoteConfig, RemoteConfigPlatformBase, engine::Component&, Marketing::Settings&>(
        "Silent");
}

TEST(LoadingScreen, WaitsOnceMoreForRemoteValuesThatHaveNotCome) {
    const char* silent = R"({"MarketingSettings": {"RemoteConfigPlatformTypeName": "Silent"}})";
    // Without the silent service the screen goes after 3 s; with it, a second wait of the same
    // length is added. The checks at 0.1 s before and after each moment hold the change to that
    // gap.
    for (auto [settings, seconds] : {std::pair{"", 3.0}, {silent, 6.0}}) {
        TestRun run({.registerTypes = RegisterWithSilentService, .settings = settings, .scene = app::kGameScene});
        const auto& canvas = engine::Scene::Find<LoadingPanel>()->Owner().Get<engine::Canvas>();

        run.Wait(seconds - 0.1);
        EXPECT_TRUE(canvas.IsShown());
        // A false result means that no template is left to build, so the work was finished behind
        // the screen.
        EXPECT_FALSE(engine::Content::BuildNextNamedTemplate()) << "what the scene names is built while it waits";
        run.Wait(0.2);
        EXPECT_FALSE(canvas.IsShown());
        EXPECT_TRUE(GameManager::Instance().IsLoadingFinished());
        // Hidden panels are included, since each must have its camera before it is first shown.
        for (const auto& panel : engine::Scene::FindAll<UIPanel>(engine::Hidden::Include)) {
            EXPECT_EQ(panel->UICamera(), engine::Camera::Main()) << panel->Owner().Name();
        }
    }
}

TEST(Screens, ShowThePanelOfAStateAnewWhenItIsEnteredAgainAndNoneForNone) {
    GameFixture game({.stages = "Bare"});
    const auto shownPanels = [] {
        std::vector<std::string> shown;
        for (const auto& panel : engine::Scene::FindAll<UIPanel>(engine::Hidden::Include)) {
            // Either sign is enough, so a panel that was only half hidden is still listed.
            if (panel->IsShown() || panel->Canvas().IsShown()) shown.push_back(panel->Owner().Name());
        }
        return shown;
    };
    game.Play();
    game.Runner().StopPlaying();
    game.Runner().PlayerFinished(false);
    game.WaitFor(GameState::FinishFail);
    EXPECT_THAT(shownPanels(), testing::ElementsAre("FinishFail"));

    game.Wait(3);
    game.Manager().ChangeCurrentGameState(GameState::FinishFail);
    // By now 7.8 s have passed since the first showing but only 4.8 s since the second. The state
    // must last until here and be gone at 5.2 s, so the countdown of about 5 s was started anew.
    game.Wait(4.8);
    EXPECT_EQ(game.State(), GameState::FinishFail) << "the countdown starts again with the showing";
    EXPECT_THAT(shownPanels(), testing::ElementsAre("FinishFail"));
    game.Wait(0.4);
    EXPECT_NE(game.State(), GameState::FinishFail);

    game.Manager().ChangeCurrentGameState(GameState::None);
    EXPECT_THAT(shownPanels(), testing::IsEmpty());
}

TEST(Menu, SwitchesWorkAtOnceAndTheStoredOnesComeBack) {
    GameFixture game({.stages = "Bare"});
    EXPECT_TRUE(engine::MusicSource::Playing());

    game.Press(game.Find<MenuPanel>().soundToggle);
    game.Press(game.Find<MenuPanel>().hapticToggle);
    game.Press(game.Find<MenuPanel>().settingsButton);
    // The open popup keeps the start button from being tapped, so it has to be closed before Play.
    EXPECT_FALSE(game.Find<MenuPanel>().startButton->CanBeTapped());
    game.Press(game.Find<SettingsPopup>().vibrationToggle);
    EXPECT_FALSE(engine::MusicSource::Playing());
    game.Press(game.Find<SettingsPopup>().closeButton);
    game.Play();

    game.Relaunch();
    // Each use looks its panel up again, so nothing found before the relaunch is used after it.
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
        // Read before the steps, during which the game takes this screen's place.
        EXPECT_EQ(engine::NameOf(screen.chosenAbState), chosen);
        run.Step(2);

        EXPECT_EQ(engine::Preferences::GetString("ABState"), chosen);
        EXPECT_EQ(PlayerSaveData::GetMoney(), keeps ? 70 : 0);
        EXPECT_EQ(GameManager::Instance().CurrentGameState(), GameState::Loading);
    }
}

TEST(Screens, TheRibbonsStopAndTheControllersSetDataLeaveThemAsTheyWere) {
    GameFixture game({.stages = "Bare"});
    auto& ribbon = game.Build(R"({"like": "screens/congratulations"})").Get<CongratsRibbon>();
    ribbon.StartCongrats();
    game.Wait(0.75);
    ribbon.StopCongrats();
    // Stopping does not cut the animation short: the ribbon is still enlarged here and shrinks to
    // nothing within the following second.
    EXPECT_GT(ribbon.Owner().LocalScale().x, 1);
    game.Wait(1);
    EXPECT_EQ(ribbon.Owner().LocalScale().x, 0) << "the sequence runs on to its end";

    ABController& controller = ABController::instance();
    const std::size_t loops = controller.GetLevelLoopData().size();
    controller.SetData();
    EXPECT_TRUE(controller.CheckABState(ABController::ABState::Control));
    // Filling the data again must replace the loops; adding to them would make the count grow.
    EXPECT_EQ(controller.GetLevelLoopData().size(), loops);
}

TEST(Screens, TheFinishCardSaysOneThingAtATimeItsHeadlineComingOnceTheRibbonHasGone) {
    GameFixture game({.stages = "Bare"});
    engine::Object& card = game.Build(R"({"like": "screens/finish_success"})");
    engine::Object& headline = *card.FindChild("Content/Title");
    game.Step();
    EXPECT_TRUE(headline.IsActiveSelf()) << "a card without its ribbon has its own headline";

    card.FindChild("Ribbon")->Get<CongratsRibbon>().StartCongrats();
    // The headline is checked 0.1, 0.7 and 1.3 s after the ribbon starts, and must be back by 1.7
    // s. IsActiveSelf reads the headline's own switch, whatever the state of the objects above it.
    for (const double seconds : {0.1, 0.6, 0.6}) {
        game.Wait(seconds);
        EXPECT_FALSE(headline.IsActiveSelf()) << "while the ribbon is up";
    }
    game.Wait(0.4);
    EXPECT_TRUE(headline.IsActiveSelf());
}

}  // namespace
