/*
 * Builds a complete game on a stepped host, plays it through an automatic player and turns what
 * happens into level reports, a hash and failures. Each step lets the player touch the screen and
 * then advances the clock by one fixed frame. State changes raised by the game drive the current
 * report and the timing of screenshots. Progress and holds are timed in playable seconds,
 * screenshots in unscaled engine time. Logged errors are only counted when they occur; the throw
 * comes after a frame or at the end of a linger.
 */
#include "tests/playtest/playtest.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <thread>

#include "app/command_line.h"
#include "engine/scene/scene.h"
#include "game/flow/game_manager.h"
#include "game/runner/level/level_manager.h"
#include "game/runner/player/player_manager.h"
#include "game/runner/player/spline_controller_base.h"
#include "game/save/counting.h"
#include "game/save/level_save_data.h"
#include "game/save/player_save_data.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "marketing/core/settings.h"

namespace playtest {
namespace {

using engine::Time::PreciseUnscaledNow;
using marketing::MarketingSDK;

constexpr float kScreenInches = 2.7f;
// Counted in playable seconds. The message in RunFrame spells the limit out as two minutes, so the
// two change together, as do kLongestHold and its message.
constexpr double kLongestStandstill = 120;
/// A runner on her road who stays this near one place for this long looks frozen to whoever plays.
constexpr float kHeldReach = 4;
constexpr double kLongestHold = 10;
constexpr double kSecondsForAScreenToSettle = 0.7;
constexpr double kSecondsBetweenShots = 3;
/// A level's ending (the catch, the kiss, the merged cake) is over before the next finish panel: it gets a shot of its
/// own.
constexpr double kSecondsIntoAnEnding = 0.6;

// FNV-1a, a word at a time.
constexpr std::uint64_t kHashStart = 0xCBF29CE484222325;
constexpr std::uint64_t kHashPrime = 0x100000001B3;

bool IsFinish(GameState state) {
    return state == GameState::FinishSuccess || state == GameState::FinishFail;
}

}  // namespace

Playtest::Playtest(Options playtestOptions)
    : options(std::move(playtestOptions)),
      errorCounter([this](engine::LogLevel level, std::string_view line) {
          const auto isIn = [line](const std::string& text) { return line.find(text) != line.npos; };
          // Adds one for an error line that contains none of the expected texts; other levels add
          // nothing.
          errors += level == engine::LogLevel::Error && std::ranges::none_of(options.expectedErrors, isIn);
      }),
      hash(kHashStart) {
    // The member keeps the temporary folder for as long as the playtest lives, and the path must
    // be set before AssembleRun reads the options.
    if (options.run.dataFolder.empty()) options.run.dataFolder = scratch.emplace().Path();
    host.screenSize = options.run.screenSize;
    // Pixels per inch: a screen 1080 pixels wide gets a density of 400.
    host.density = host.screenSize.x / kScreenInches;
    if (options.draws || !options.shotsFolder.empty()) display.emplace();

    run = app::AssembleRun(host.AsHost(display ? &*display : nullptr), options.run);
    if (marketing::Settings* settings = MarketingSDK::Settings()) settings->ShowDummyAds = true;
    run->Start(app::kGameScene);
    SetRemoteValues();

    GameManager& game = GameManager::Instance();
    // Subscribing comes after Start, so the list of states begins with the first change after it.
    game.OnGameStateChanged.Subscribe(this, &Playtest::OnStateChanged);
    game.OnPlayerCurrenyChanged.Subscribe(this, [this](int, engine::Transform&) { NoteProgress(); });
    game.Levels().OnLevelFinished.Subscribe(this, [this](Level&, bool, bool) {
        // The minimum can only bring a shot forward: at 10.0 a shot due at 12.0 moves to 10.6,
        // while one due at 10.3 stays.
        nextShot = std::min(nextShot, PreciseUnscaledNow() + kSecondsIntoAnEnding);
    });
    game.Levels().OnMiniGameFinished.Subscribe(this, [this] {
        // Money is read here and not at the finish panel, so later gains stay out of the report. A
        // level without this event reports 0, as the menu resets the report.
        current.money = PlayerSaveData::GetMoney();
        NoteProgress();
    });
    player.emplace(host, options.temperament, options.run.seed.value_or(0));
    player->AboutToTap().Subscribe(this, &Playtest::TakeShot);
}

void Playtest::SetRemoteValues() const {
    for (const std::string& pair : options.remoteValues) {
        // Only the first equals sign splits, so "a=b=c" gives the key "a" the value "b=c".
        const std::size_t equals = pair.find('=');
        try {
            if (equals == std::string::npos) throw std::invalid_argument("expected KEY=VALUE");
            if (!MarketingSDK::RemoteConfig()) throw std::invalid_argument("the game has no marketing layer");
            MarketingSDK::RemoteConfig()->SetValue(pair.substr(0, equals), pair.substr(equals + 1));
        } catch (const std::invalid_argument& fault) {
            throw app::UsageError(fmt::format("--remote {}: {}", pair, fault.what()));
        }
    }
}

void Playtest::OnStateChanged(GameState oldState, GameState newState) {
    NoteProgress();
    // Replaces whatever time was pending, even a nearer one, so that the new screen has settled
    // when it is shot.
    nextShot = PreciseUnscaledNow() + kSecondsForAScreenToSettle;
    if (std::ranges::count(states, newState) == 0) states.push_back(newState);

    // A report starts afresh at the menu, its clock starts on leaving the menu, and a finish state
    // fills in the result. Only going from a finish to the saga map counts the level; any other
    // way out of a finish reports nothing.
    if (newState == GameState::Menu) {
        current = {.level = SaturatingAdd(LevelSaveData::GetTotalLevelCount(), 1),
                   .mode = GameManager::Instance().GetLevelMode()};
    } else if (oldState == GameState::Menu) {
        levelStart = engine::Time::PreciseNow();
    } else if (IsFinish(newState)) {
        current.won = newState == GameState::FinishSuccess;
        current.seconds = static_cast<float>(engine::Time::PreciseNow() - levelStart);
        current.objects = engine::Scene::ObjectCount();
    } else if (newState == GameState::Saga && IsFinish(oldState)) {
        // Counted before the event, so subscribers already see the new total.
        ++levelsPassed;
        LevelPassed.Raise(current);
    }
}

void Playtest::Step() {
    Act();
    RunFrame();
}

void Playtest::Act() {
    // A question's shot is the one before its answer: one taken while it is read would be the same picture again.
    const bool due = PreciseUnscaledNow() >= nextShot && !player->IsAboutToAnswer();
    // Before the first frame there is no picture to take.
    if (due && engine::Time::FrameCount() > 0) TakeShot();
    player->Act();
}

void Playtest::RunFrame() {
    host.Advance(1.0 / options.framesPerSecond);
    playableSeconds += std::min(1.0 / options.framesPerSecond, static_cast<double>(engine::Time::kLongestFrame));
    host.haptics.clear();
    run->RunFrame();
    // Digested before the checks below, so the hash includes a frame that fails.
    DigestFrame();
    if (errors > 0) Fail("an error was logged");
    // Below the rate of the longest frame the game moves more slowly than the clock; it is judged by its own pace.
    if (playableSeconds - lastProgress > kLongestStandstill) Fail("no progress for two minutes");
    // A monkey does not steer, and may leave her against a barrier for as long as it likes.
    if (options.temperament.skill != Skill::monkey) WatchTheRunner();
}

void Playtest::WatchTheRunner() {
    const engine::Ref<PlayerManager> bride = GameManager::Instance().Levels().Girl();
    const SplineControllerBase* runner = bride ? bride->ControllerBase().Get() : nullptr;
    const engine::Vec3 at = runner ? runner->Character().Position() : engine::Vec3();
    // Whenever she may rightly stand still, or has moved far enough, the anchor and its time start
    // again. The distance is from the anchor, not from the last frame: at 1 unit a second she
    // passes 4 units in just over 4 seconds, but at 0.3 she covers only 3 in 10 and fails.
    if (!runner || !runner->IsActive() || runner->IsRoadFinished() || runner->ForwardSpeed() == 0 ||
        glm::distance(at, heldAt) > kHeldReach) {
        heldAt = at;
        heldSince = playableSeconds;
    } else if (playableSeconds - heldSince > kLongestHold) {
        Fail("the runner has been held in one place for ten seconds");
    }
}

void Playtest::Linger(double seconds) {
    // Neither the player, the hash nor the playable time takes part here, so lingering does not
    // alter the hash.
    const std::chrono::duration<double> frame(1.0 / options.framesPerSecond);
    for (double passed = 0; passed < seconds; passed += frame.count()) {
        std::this_thread::sleep_for(frame);
        NoteProgress();
        host.Advance(frame.count());
        run->RunFrame();
    }
    if (errors > 0) Fail("an error was logged");
}

void Playtest::LeaveAndReturn() {
    run->SetFocused(false);
    run->SetPaused(true);
    run->SetPaused(false);
    run->SetFocused(true);
}

void Playtest::DigestFrame() {
    // Takes the exact bits of each 32-bit value, so the slightest difference in a position, or
    // another order of values, changes the hash.
    const auto digest = [this](auto word) { hash = (hash ^ std::bit_cast<std::uint32_t>(word)) * kHashPrime; };
    const LevelManager& levels = GameManager::Instance().Levels();
    for (const engine::Ref<PlayerManager>& character : {levels.Girl(), levels.Man()}) {
        if (!character) continue;
        const engine::Vec3 position = character->GetPlayerTransform().Position();
        for (int axis = 0; axis < 3; ++axis) digest(position[axis]);
    }
    digest(PlayerSaveData::GetMoney());
}

void Playtest::TakeShot() {
    // Set even without a folder, or Act would find a shot due on every frame. A shot before a tap
    // also postpones the next timed one.
    nextShot = PreciseUnscaledNow() + kSecondsBetweenShots;
    if (options.shotsFolder.empty()) return;
    // The counter runs on across levels, which keeps names distinct when level, mode and state
    // repeat.
    const std::string name = fmt::format("{:02}-{}-{}-{:03}.png", current.level, engine::NameOf(current.mode),
                                         engine::NameOf(GameManager::Instance().CurrentGameState()), ++shots);
    display->Capture().SavePng(std::filesystem::path(options.shotsFolder) / name);
}

void Playtest::Fail(std::string_view what) const {
    const GameManager& game = GameManager::Instance();
    const engine::Ref<PlayerManager> bride = game.Levels().Girl();
    // Without a bride the message gives the origin.
    const engine::Vec3 at = bride ? bride->GetPlayerTransform().Position() : engine::Vec3();
    throw std::runtime_error(fmt::format("{}: level {} ({}), state {}, frame {}, the bride at {:.1f}, {:.1f}, {:.1f}",
                                         what, current.level, engine::NameOf(current.mode),
                                         engine::NameOf(game.CurrentGameState()), engine::Time::FrameCount(), at.x,
                                         at.y, at.z));
}

}  // namespace playtest
