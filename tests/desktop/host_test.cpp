#include <fmt/format.h>

#include "desktop/audio/synthesizer.h"
#include "desktop/window/desktop_system.h"
#include "desktop/window/play_area.h"
#include "engine/content/content_value.h"
#include "tests/support/test_run.h"

namespace {

using engine::Vec2;

TEST(PlayArea, StaysUprightInTheMiddleOfAnyWindow) {
    desktop::PlayArea area({540, 960});

    area.FitInto({1600, 800});
    EXPECT_EQ(area.Size(), Vec2(450, 800));
    EXPECT_EQ(area.FromWindow({0.5f, 0.25f}), Vec2(225, 600));
    EXPECT_FLOAT_EQ(area.Size().x / area.Density(), 2.7f);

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

TEST(Music, NotesSoundAtTheirPitchAndTimeRoundAfterRound) {
    TestRun run({.gameContent = false});
    desktop::Synthesizer synthesizer(*BuildSource(run, "A4:0.5 -:1.5 Bb3:0.5 -:0.5").tune);

    for (const int hertz : {440, 0, 233, 440, 0, 233}) {
        std::vector<float> second(desktop::Synthesizer::kSampleRate);
        synthesizer.Render(second);
        int waves = 0;
        for (std::size_t i = 1; i < second.size(); ++i) waves += second[i - 1] < 0 && second[i] >= 0;
        EXPECT_NEAR(waves, hertz, 2);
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
    for (const char* score : {"H4", "C", "C#b4", "C4:0", "C4:x", "C4:"}) {
        EXPECT_THROW(BuildSource(run, score), engine::ContentError) << score;
    }
}

}  // namespace
