/*
 * Checks the parts of the desktop host that need no window: how the play area fits a window, which
 * addresses the shell refuses, and how a tune from content is turned into sound.
 */
#include <fmt/format.h>

#include <complex>

#include "desktop/audio/synthesizer.h"
#include "desktop/window/desktop_system.h"
#include "desktop/window/play_area.h"
#include "engine/content/content_value.h"
#include "tests/support/test_run.h"

namespace {

using engine::Vec2;

TEST(PlayArea, StaysUprightInTheMiddleOfAnyWindow) {
    desktop::PlayArea area({540, 960});

    // At this height 540:960 gives a width of 800 * 540 / 960 = 450. Window fractions count from
    // the top and the play area from the bottom, so 0.25 becomes 0.75 * 800 = 600.
    area.FitInto({1600, 800});
    EXPECT_EQ(area.Size(), Vec2(450, 800));
    EXPECT_EQ(area.FromWindow({0.5f, 0.25f}), Vec2(225, 600));
    EXPECT_FLOAT_EQ(area.Size().x / area.Density(), 2.7f);

    // A narrower window is filled completely instead of being cut to 711 high.
    area.FitInto({400, 1000});
    EXPECT_EQ(area.Size(), Vec2(400, 1000));
}

TEST(SystemShell, OpensNothingButWebPages) {
    for (const char* url : {"file:///etc/passwd", "--help", "httpx://example.com", ""}) {
        desktop::SystemShell().OpenWebPage(url);
    }
    EXPECT_EQ(CountLogged("is not a web page"), 4);
}

engine::MusicSource& BuildSource(TestRun& run, std::string_view score) {
    return run
        .Build(fmt::format(
            R"({{"MusicSource": {{"tune": {{"beatsPerMinute": 60, "voices": [{{"score": ["{}"]}}]}}}}}})", score))
        .Get<engine::MusicSource>();
}

/// Among the whole frequencies around the middle of a keyboard; 0 for silence.
int LoudestPitch(std::span<const float> second) {
    // Starting at a strength of 1 makes anything weaker count as silence.
    std::pair<double, int> loudest{1, 0};
    for (int hertz = 200; hertz < 500; ++hertz) {
        const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / desktop::Synthesizer::kSampleRate);
        std::complex<double> sum;
        for (const double sample : second) sum = sum * turn + sample;
        loudest = std::max(loudest, {std::abs(sum), hertz});
    }
    return loudest.second;
}

TEST(Music, NotesSoundAtTheirPitchAndTimeRoundAfterRound) {
    TestRun run({.gameContent = false});
    // At 60 beats a minute the tune lasts three seconds: A4, silence, Bb3. The second three must
    // match the first.
    desktop::Synthesizer synthesizer(*BuildSource(run, "A4:0.5 -:1.5 Bb3:0.5 -:0.5").tune);

    for (const int hertz : {440, 0, 233, 440, 0, 233}) {
        std::vector<float> second(desktop::Synthesizer::kSampleRate);
        synthesizer.Render(second);
        EXPECT_EQ(LoudestPitch(second), hertz);
    }
}

TEST(Music, ASourceIsHeardWhileItIsEnabled) {
    TestRun run({.gameContent = false});
    engine::MusicSource& source = BuildSource(run, "C4");
    EXPECT_EQ(engine::MusicSource::Playing(), &source);
    source.SetEnabled(false);
    EXPECT_EQ(engine::MusicSource::Playing(), nullptr);
}

TEST(Music, ABadNoteIsAContentFault) {
    TestRun run({.gameContent = false});
    // In turn: an unknown letter, no octave, two accidentals, no duration, a duration that is not
    // a number and an empty one.
    for (const char* score : {"H4", "C", "C#b4", "C4:0", "C4:x", "C4:"}) {
        EXPECT_THROW(BuildSource(run, score), engine::ContentError) << score;
    }
}

}  // namespace
