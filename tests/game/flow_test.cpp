#include "game/config/remote_configs.h"
#include "tests/game/game_fixture.h"

namespace {

using enum GameState;
using testing::ElementsAre;

TEST(GameFlow, LeadsFromLoadingThroughALevelToTheNextMenu) {
    GameFixture game;
    EXPECT_EQ(game.Manager().GetGameTheme(), GameTheme::Rustic);
    EXPECT_EQ(game.Manager().GetLevelMode(), LevelMode::GirlDress);

    game.Play();
    game.RunToRoadEnd();
    game.WinLevel();

    EXPECT_THAT(game.states, ElementsAre(Loading, Saga, Menu, Gameplay, FinishSuccess, Saga, Menu));
    EXPECT_EQ(LevelSaveData::GetTotalLevelCount(), 1);
}

}  // namespace
