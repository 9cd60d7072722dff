/*
 * Feeds touches and keys into an InputQueue and checks how NextFrame deals them out, where each
 * call, also one made through Shown, uses up a frame.
 */
#include "engine/host/input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// "B 1,2" for a touch that began at (1, 2); "-" for a frame without one.
std::string Shown(InputQueue& queue) {
    const InputFrame frame = queue.NextFrame();
    if (!frame.touch) return "-";
    // Indexed by the number of the phase, so the letters must stand in the order of the enum.
    constexpr const char* kPhases = "BMSEC";
    return fmt::format("{} {},{}", kPhases[static_cast<int>(frame.touch->phase)], frame.touch->position.x,
                       frame.touch->position.y);
}

TEST(InputQueue, EveryPressAndReleaseTakesAFrameOfItsOwn) {
    InputQueue queue;
    queue.Press({1, 2});
    queue.Move({3, 4});
    queue.Release();
    queue.Press({5, 6});
    queue.Release();
    std::vector<std::string> frames;
    for (int frame = 0; frame < 5; ++frame) frames.push_back(Shown(queue));
    // The move is folded into the release at 3,4, while the second press waits for the frame after
    // it.
    EXPECT_THAT(frames, testing::ElementsAre("B 1,2", "E 3,4", "B 5,6", "E 5,6", "-"));

    queue.Press({1, 1});
    EXPECT_EQ(Shown(queue), "B 1,1");
    EXPECT_EQ(Shown(queue), "S 1,1");
    queue.Move({2, 1});
    EXPECT_EQ(Shown(queue), "M 2,1");
    EXPECT_EQ(Shown(queue), "S 2,1");
}

TEST(InputQueue, AKeyPressedAndLetGoWithinAFrameIsStillPressedInIt) {
    InputQueue queue;
    queue.SetKey(Key::Space, true);
    queue.SetKey(Key::Space, false);
    queue.SetKey(Key::A, true);
    const InputFrame first = queue.NextFrame();
    const auto bit = [](Key key) { return static_cast<std::size_t>(key); };
    // pressed tells of a press since the last frame and held of the state at its end, so a quick
    // tap shows in pressed alone.
    EXPECT_TRUE(first.pressed[bit(Key::Space)]);
    EXPECT_FALSE(first.held[bit(Key::Space)]);
    EXPECT_TRUE(first.held[bit(Key::A)]);

    const InputFrame second = queue.NextFrame();
    EXPECT_FALSE(second.pressed[bit(Key::A)]);
    EXPECT_TRUE(second.held[bit(Key::A)]);
}

}  // namespace
}  // namespace engine
