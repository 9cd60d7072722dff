/*
 * Checks that work runs on other threads while completions arrive on the main thread, and only as
 * long as their owner and run exist. Completions are delivered as the run is stepped, so a test
 * has to keep stepping to see them.
 */
#include "engine/tasks/tasks.h"

#include <latch>
#include <thread>

#include "tests/support/test_run.h"

namespace engine {
namespace {

constexpr double kForever = 1e6;

TEST(Tasks, WorkRunsOffTheMainThreadAndItsResultComesBackOnIt) {
    TestRun run;
    const Tracked owner;
    std::optional<std::thread::id> worker;

    Tasks::RunThen(
        &owner, [](std::stop_token) { return std::this_thread::get_id(); },
        [&, main = std::this_thread::get_id()](std::thread::id id) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            worker = id;
        });

    ASSERT_TRUE(run.StepUntilInRealTime([&] { return worker.has_value(); }));
    EXPECT_NE(*worker, std::this_thread::get_id());
}

TEST(Tasks, ACompletionIsDroppedWithItsOwnerOrItsRun) {
    TestRun run;
    const Tracked survivor;
    // The temporary owner dies at the end of this statement, after the post but before the step
    // that would deliver it.
    Tasks::PostToMain(Tracked().GetHandle(), [] { ADD_FAILURE() << "the owner is gone"; });
    run.Step();
    Tasks::PostToMain(survivor.GetHandle(), [] { ADD_FAILURE() << "the run is gone"; });
    run.Restart();
    run.Step();
}

TEST(Tasks, NeitherBlockedNorDelayedNorFailedWorkHoldsUpOtherWorkOrTheEndOfTheRun) {
    // Declared before the run so that they outlive it, since the tasks hold references to both.
    std::latch allBegun(3);
    std::atomic<int> cutShort = 0;
    TestRun run;
    ExpectLoggedError("out of rice");
    Tasks::Run([](std::stop_token) { ADD_FAILURE() << "not due"; }, kForever);
    Tasks::Run([&](std::stop_token) {
        allBegun.count_down();
        throw std::runtime_error("out of rice");
    });
    for (const double delay : {0.0, 0.01}) {
        const auto block = [&](std::stop_token stop) {
            allBegun.count_down();
            // Sleep returns false when a stop request ends it early, so each interrupted task adds
            // 1.
            cutShort += !Tasks::Sleep(stop, kForever);
        };
        Tasks::Run(block, delay);
    }

    ASSERT_TRUE(run.StepUntilInRealTime([&] { return allBegun.try_wait(); }));
    // Both sleepers must have finished by the time this returns, or the count below would fall
    // short.
    run.Quit();

    EXPECT_EQ(cutShort, 2);
}

}  // namespace
}  // namespace engine
