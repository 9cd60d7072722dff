/*
 * Advances tweens by frame time and works out which loop, and which moment in it, each one shows.
 * Step drives those that stand alone through Advance and Seek; a sequence seeks its own steps with
 * its local time, so Step passes them over. Killing only sets a flag, and dead tweens are removed
 * at the end of Step.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/run_static.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// Keeps rounding in a sum of frame times from costing a whole frame.
constexpr double kTimeTolerance = 1e-5;

using TweenList = std::vector<std::unique_ptr<TweenState>>;

TweenList& AllTweens() {
    return RunSingleton<TweenList>();
}

void Advance(TweenState& tween) {
    tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    // An exception from showing the tween or from its callbacks ends this tween alone; the rest of
    // the step goes on.
    try {
        tween.Seek(tween.elapsed);
    } catch (const std::exception& error) {
        ReportException(tween.target.Target(), error);
        tween.killed = true;
    }
    if (tween.complete && !tween.keptWhenComplete) tween.killed = true;
}

}  // namespace

Tween TweenState::Start(std::unique_ptr<TweenState> state, Handle target, float seconds) {
    state->target = target;
    state->duration = std::max(seconds, 0.0f);
    return Tween(*AllTweens().emplace_back(std::move(state)));
}

bool TweenState::IsAlive() const {
    if (killed || !target) return false;
    for (std::size_t i = 0; i < diesWith.size(); ++i) {
        if (!diesWith[i]) return false;
    }
    return true;
}

double TweenState::TotalSeconds() const {
    return delay + duration * std::max(loops, 1);
}

bool TweenState::HasEndedBy(double time) const {
    // A tween of no length ends with its delay even when loops is negative, so Seek never divides
    // by a zero duration.
    const bool endless = loops < 0 && duration > 0;
    return !endless && time + kTimeTolerance >= TotalSeconds();
}

void TweenState::Seek(double time) {
    const bool ended = HasEndedBy(time);
    // A complete tween ignores further times past its end until Rewind, which keeps onComplete
    // from running again.
    if ((time < delay && !ended) || (complete && ended)) return;
    if (!std::exchange(hasReadStart, true)) ReadStart();

    // With a delay of 1 and loops of 2 seconds, time 4.5 is loop 1 at 1.5, which a yoyo shows
    // backwards, at 0.5. The end counts as the full length of the last loop, not as the start of
    // another.
    const auto loop = ended ? std::max(loops, 1) - 1 : static_cast<std::int64_t>((time - delay) / duration);
    const double inLoop = ended ? duration : time - delay - static_cast<double>(loop) * duration;
    const bool yoyo = loopType == LoopType::Yoyo;
    if (!yoyo && shownLoop >= 0 && loop > shownLoop) WrapAround();
    shownLoop = loop;
    complete = ended;

    // Each of these may kill the tween, restart it or destroy its target.
    Show(yoyo && loop % 2 == 1 ? duration - inLoop : inLoop);
    if (onUpdate && IsAlive()) onUpdate();
    if (onComplete && complete && IsAlive()) onComplete();
}

void TweenState::Rewind() {
    elapsed = 0;
    complete = false;
    if (std::exchange(shownLoop, -1) >= 0) ShowStart();
}

void SequenceState::Append(TweenState* step) {
    lastAppendedAt = duration;
    Join(step);
}

void SequenceState::Join(TweenState* step) {
    if (!step) return;
    step->inSequence = true;
    // The sequence dies with the target of any step, and each step dies with the sequence.
    diesWith.push_back(step->target);
    step->diesWith.push_back(GetHandle());
    steps.push_back({step, lastAppendedAt});
    // Appending 2 seconds, joining 3 and appending 1 gives starts of 0, 0 and 3 and a duration of
    // 4. A step's length is read here once, so its delay and loops must be set before.
    duration = std::max(duration, lastAppendedAt + step->TotalSeconds());
}

void SequenceState::Show(double time) {
    RewindStepsAfter(time);
    for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        const auto [tween, start] = steps[i];
        if (start <= time && tween && tween->IsAlive()) tween->Seek(time - start);
    }
}

void SequenceState::ShowStart() {
    RewindStepsAfter(-1);
}

void SequenceState::WrapAround() {
    // Steps that the last frame did not reach are brought to their ends, callbacks included,
    // before all go back for the next loop.
    Show(duration);
    ShowStart();
}

void SequenceState::RewindStepsAfter(double time) {
    for (std::size_t i = steps.size(); i-- > 0 && IsAlive();) {
        const auto [tween, start] = steps[i];
        if (start > time && tween && tween->IsAlive()) tween->Rewind();
    }
}

void Tweens::Kill(Ref<const Tracked> target) {
    for (const auto& tween : AllTweens()) {
        if (tween->target == target.GetHandle()) tween->killed = true;
    }
}

void Tweens::Step() {
    TweenList& all = AllTweens();
    // Those that callbacks start wait for the next step.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        if (!tween.inSequence && !tween.paused && !tween.complete && tween.IsAlive()) Advance(tween);
    }
    std::erase_if(all, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace engine
