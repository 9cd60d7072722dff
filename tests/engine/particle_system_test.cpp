/*
 * Plays particle systems frame by frame and checks how many particles live, where they are and how
 * they look. Build makes a system that starts by itself, and run then passes 16 frames per second,
 * so times such as 0.25 or 2.5 s fall on whole frames without rounding. The expected counts rely
 * on a default duration of one second.
 */
#include "engine/particles/particle_system.h"

#include "engine/content/content_value.h"
#include "engine/core/random.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

struct BlankDisplay : Display {
    void Draw() override {}
};

class ParticleTest : public testing::Test {
protected:
    ParticleSystem& Build(const std::string& fields) {
        return run.Build(R"({"ParticleSystem": {"playOnEnable": true, )" + fields + "}}").Get<ParticleSystem>();
    }

    // Declared before run, which holds its address and must be destroyed first.
    BlankDisplay display;
    TestRun run{{.gameContent = false, .framesPerSecond = 16, .display = &display}};
};

TEST_F(ParticleTest, EmitsByRateAndInBursts) {
    // After 2.5 s, rate 8 has given 8 in its single second, or 12 in the 1.5 s that the delay
    // leaves to a loop. The looping bursts came three times with 2 and twice with 10, which is 26.
    const std::pair<std::string, std::size_t> afterTwoAndAHalfSeconds[] = {
        {R"("rate": 8)", 8},
        {R"("rate": 8, "loop": true, "delay": 1)", 12},
        {R"("burst": 5)", 5},
        {R"("bursts": [{"time": 0.25, "count": 2}, {"time": 0.75, "count": 10}], "loop": true)", 26},
        {R"("burst": 50, "maxParticles": 7)", 7},
    };
    for (const auto& [fields, count] : afterTwoAndAHalfSeconds) {
        // A lifetime of 10 keeps particles from dying before they are counted.
        const ParticleSystem& system = Build(fields + R"(, "lifetime": 10)");
        run.Wait(2.5);
        EXPECT_EQ(system.Particles().size(), count) << fields;
    }
}

TEST_F(ParticleTest, ATrailStaysBehindInTheWorld) {
    ParticleSystem& system = Build(R"("rateOverDistance": 1, "speed": 0, "worldSpace": true)");
    run.Step();
    // The jump from 0 to 3 must leave particles along the way and not pile them up at the new
    // place.
    system.Owner().SetLocalZ(3);
    run.Step(3);

    std::vector<float> places;
    for (const Particle& particle : system.Particles()) places.push_back(std::round(particle.position.z));
    EXPECT_THAT(places, testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(ParticleTest, ParticlesFallShrinkAndFadeOverTheirLife) {
    ParticleSystem& system = Build(R"("burst": 20, "shape": "Cone", "angle": 30, "speed": [2, 3], "lifetime": 2,
        "gravity": 10, "size": 4, "sizeOverLife": [[0.25, 1], [0.75, 0]], "colorOverLife": ["#FFFFFF", "#FFFFFF00"])");
    system.SetStartColor(kRed);
    run.Step();
    ASSERT_EQ(system.Particles().size(), 20u);
    for (const Particle& particle : system.Particles()) EXPECT_LE(Angle(particle.velocity, kUp), 30.01f);

    run.Wait(1);
    // Half of the 2 s life is over. The size factor falls from 1 to 0 between 0.25 and 0.75, so 4
    // * 0.5 = 2, and even the fastest start of 3 has become about 3 - 10 = -7.
    for (const Particle& particle : system.Particles()) {
        EXPECT_LT(particle.velocity.y, -6.9f);
        EXPECT_EQ(particle.size, 2);
        EXPECT_EQ(particle.color, kRed.WithAlpha(0.5f));
    }
    run.Wait(1);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(ParticleTest, PlayStopAndClearReachTheSystemsBelow) {
    Object& effect = run.Build(R"({"ParticleSystem": {},
        "children": {"Sparks": {"ParticleSystem": {"rate": 16, "loop": true}}}})");
    auto& parent = effect.Get<ParticleSystem>();
    const auto& sparks = effect.FindChild("Sparks")->Get<ParticleSystem>();

    parent.Play();
    run.Step(4);
    parent.Stop();
    run.Step(4);
    EXPECT_EQ(sparks.Particles().size(), 4u);
    // Stop ends the emission but lets living particles go on, and these keep the system playing;
    // Clear removes them too.
    EXPECT_TRUE(sparks.IsPlaying());

    parent.Clear();
    EXPECT_FALSE(sparks.IsPlaying());

    parent.Play();
    run.Step(4);
    effect.Hide();
    parent.Play();
    effect.Show();
    run.Step();
    EXPECT_TRUE(sparks.Particles().empty());
}

TEST_F(ParticleTest, DrawingChangesNeitherWhatPlaysNorTheGamesRandomNumbers) {
    const auto play = [this] {
        const ParticleSystem& system = Build(R"("rate": 30, "lifetime": [0.2, 1])");
        EXPECT_TRUE(run.StepUntil([&] { return !system.IsPlaying(); }));
        return std::pair{Time::FrameCount(), Random().Value()};
    };
    const auto drawn = play();
    // The restarted run plays the same system without a display. An equal frame count and an equal
    // next random number show that drawing used up neither.
    run.options.display = nullptr;
    run.Restart();
    EXPECT_EQ(play(), drawn);
}

TEST_F(ParticleTest, RefusesWhatCouldNeverWork) {
    // A burst at 2 s lies past the one-second duration, and size keys must exist and come in
    // rising order.
    for (const char* fields : {R"("lifetime": 0)", R"("duration": 0)", R"("bursts": [{"time": 2, "count": 1}])",
                               R"("sizeOverLife": [])", R"("sizeOverLife": [[1, 0], [0, 1]])"}) {
        EXPECT_THROW(Build(fields), ContentError) << fields;
    }
}

}  // namespace
}  // namespace engine
