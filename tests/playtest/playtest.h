#pragma once

#include <atomic>

#include "app/run.h"
#include "desktop/offscreen_display.h"
#include "engine/core/log.h"
#include "tests/playtest/auto_player.h"
#include "tests/support/temp_folder.h"

namespace playtest {

struct Options {
    app::RunOptions run;  ///< Without a data folder it gets a fresh one.
    Temperament temperament;
    float framesPerSecond = 60;
    std::vector<std::string> remoteValues;  ///< Each KEY=VALUE.
    std::string shotsFolder;
    /// An error line that holds one of these is no failure.
    std::vector<std::string> expectedErrors;
    bool draws = false;  ///< Has a display even without a folder for shots.
};

struct LevelReport {
    int level = 0;
    LevelMode mode{};
    bool won = false;
    int money = 0;  ///< At the end of the road.
    float seconds = 0;
    int objects = 0;
};

/// The real game on a stepped clock with the placeholder ads on, played by the automatic player.
class Playtest : public engine::Tracked {
public:
    explicit Playtest(Options playtestOptions);

    /// A level was won, or lost and not retried, and the saga map is back.
    engine::Event<const LevelReport&> LevelPassed;

    /// The player acts and a frame runs. Throws when an error was logged or the game has stopped moving on.
    void Step();
    /// The two halves of Step.
    void Act();
    void RunFrame();
    /// Lets the game run on by itself, in real time.
    void Linger(double seconds);
    /// The player leaves the game and comes back at once, as by switching to another app.
    void LeaveAndReturn();

    int LevelsPassed() const { return levelsPassed; }
    /// The one being played, or about to be.
    const LevelReport& CurrentLevel() const { return current; }
    int Errors() const { return errors; }
    /// Each state seen so far, once, in order.
    const std::vector<GameState>& States() const { return states; }
    /// Digests the characters' positions and the money of every frame.
    std::uint64_t Hash() const { return hash; }
    desktop::OffscreenDisplay& Display() { return *display; }

private:
    void SetRemoteValues() const;
    void OnStateChanged(GameState oldState, GameState newState);
    void NoteProgress() { lastProgress = playableSeconds; }
    /// Fails when the runner stays in one place on her road.
    void WatchTheRunner();
    void DigestFrame();
    void TakeShot();
    [[noreturn]] void Fail(std::string_view what) const;

    Options options;
    std::optional<TempFolder> scratch;  ///< The data folder, when none is given.
    std::atomic<int> errors = 0;
    engine::LogListener errorCounter;
    engine::SteppedHost host;
    std::optional<desktop::OffscreenDisplay> display;
    std::unique_ptr<engine::Engine> run;
    std::optional<AutoPlayer> player;

    LevelReport current;
    double levelStart = 0;
    int levelsPassed = 0;
    std::vector<GameState> states;
    std::uint64_t hash;
    double lastProgress = 0;
    engine::Vec3 heldAt;
    double heldSince = 0;
    /// Of stepped time, as much as the game may move: a frame moves it at most by the longest frame.
    double playableSeconds = 0;
    double nextShot = 0;
    int shots = 0;
};

}  // namespace playtest
