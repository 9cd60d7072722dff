/*
 * Checks that the callback given to Start waits for a later frame, and that it is dropped if its
 * owner has gone by then.
 */
#include "services/sdk/binding.h"

#include "services/local/local_analytics.h"
#include "services/register_types.h"
#include "tests/support/test_run.h"

namespace {

using namespace services;

TEST(SdkBinding, AStandInAnswersOnALaterFrameEvenWhileTimeStandsStill) {
    TestRun run({.registerTypes = RegisterTypes});
    // An answer that waited for scaled game time would never come now.
    engine::Time::SetScale(0);
    engine::Tracked stays;
    auto leaves = std::make_unique<engine::Tracked>();
    std::string answered;

    Get<FacebookSdk>().Start("app", WhileAlive(&stays, [&] { answered += "stays"; }));
    Get<FacebookSdk>().Start("app", WhileAlive(leaves.get(), [&] { answered += "leaves"; }));
    leaves.reset();
    EXPECT_EQ(answered, "");
    run.Step();

    EXPECT_EQ(answered, "stays");
    EXPECT_TRUE(Get<FacebookSdk>().HasStarted());
    // A restart must also forget that the SDK was started.
    run.Restart();
    EXPECT_FALSE(Get<FacebookSdk>().HasStarted());
}

}  // namespace
