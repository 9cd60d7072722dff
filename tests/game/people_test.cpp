/*
 * Builds the bride and groom from content, apart from the pair in the level, and drives their
 * clothes and gestures directly. The game around them supplies the id tables and the frames that
 * animations need; no level is played.
 */
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "game/runner/collectible/collectible_base.h"
#include "game/runner/level/id_tables.h"
#include "modes/dress/accessory_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using RazivaRevorevu::Scripts::Collectible::CollectibleNameData;
using testing::Contains;

// Ids from 100 to 199 are the bride's and from 200 to 299 the groom's; anything outside is skipped
// below. So 250 goes to the groom, and 300 is not worn at all.
constexpr int kFirstBridePiece = 100;
constexpr int kFirstGroomPiece = 200;
constexpr int kFirstStackItem = 300;

TEST(PeopleTest, EveryListedPieceHasItsVisualAndCanBeWornGoodAndBad) {
    GameFixture game;
    auto& bride = *game.Build(R"({"like": "people/bride"})").Find<AccessoryManager>();
    auto& groom = *game.Build(R"({"like": "people/groom"})").Find<AccessoryManager>();

    int pieces = 0;
    for (const auto& [id, name] :
         engine::Content::FindAsset<CollectibleNameData>("CollectibleInfos")->collectibleSaveInfos) {
        if (id < kFirstBridePiece || id >= kFirstStackItem) continue;
        SCOPED_TRACE(name);
        ++pieces;
        const bool isGrooms = id >= kFirstGroomPiece;
        const auto type = isGrooms ? CollectibleTypeBase::ManDress : CollectibleTypeBase::GirlDress;
        EXPECT_EQ(CollectibleSaveHandler::FindCollectible(id, type)->ID(), id);

        AccessoryManager& wearer = isGrooms ? groom : bride;
        // The good one is opened over the bad one without closing it, so the piece must still
        // count as collected after the change.
        for (const bool good : {false, true}) {
            wearer.OpenAccessory(id, good);
            EXPECT_THAT(wearer.GetCollectedItems(), Contains(id));
        }
        // Ties the id to its visual: the object that bears the listed name must be the one now
        // showing.
        const engine::Object* worn = wearer.Owner().FindNamed(name);
        EXPECT_TRUE(worn && worn->IsActive()) << "the id belongs to a piece of another name";
    }
    // Keeps the test from passing on a list in which every id was skipped.
    EXPECT_GT(pieces, 0);
}

TEST(PeopleTest, AJacketsSleevesStandInForTheBareArms) {
    GameFixture game;
    engine::Object& groom = game.Build(R"({"like": "people/groom"})");
    // An object on the groom, unrelated to the stage that is also called "Bare".
    const engine::Object& arms = *groom.FindNamed("Bare");

    groom.Find<AccessoryManager>()->OpenMenWeddingAccessorys();
    EXPECT_FALSE(arms.IsActive());
    groom.Find<AccessoryManager>()->CloseAllAccessorys();
    EXPECT_TRUE(arms.IsActive());
}

TEST(PeopleTest, AGestureEndsInTheLoopItInterruptedWithTheSmileBack) {
    constexpr int kGestureLayer = 3;
    GameFixture game;
    engine::Object& bride = game.Build(R"({"like": "people/bride"})");
    auto& animator = *bride.Find<engine::Animator>();

    for (const char* loop : {"Walk", "Run"}) {
        for (const char* gesture : {"Turn", "GetHit", "WalkHitObstacle", "GetDown", "Hello", "ManDressChange"}) {
            SCOPED_TRACE(gesture);
            // Set with no frame in between. The loop comes just before the gesture, so it is the
            // one interrupted and the one to return to.
            for (const char* trigger : {"Stop", "Fall", loop, gesture}) animator.SetTrigger(trigger);
            // A tenth of a second in, the gesture must still be playing on its own layer; two
            // seconds later it must be over, with the base layer back in the loop.
            game.Wait(0.1);
            EXPECT_NE(animator.CurrentState(kGestureLayer), "None");
            game.Wait(2);
            EXPECT_EQ(animator.CurrentState(), loop);
            EXPECT_EQ(animator.CurrentState(kGestureLayer), "None");
            EXPECT_TRUE(bride.FindNamed("Smile")->IsActive());
            EXPECT_FALSE(bride.FindNamed("Gasp")->IsActive());
        }
    }
}

}  // namespace
