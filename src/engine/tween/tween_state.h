#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/small_list.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a Tween names: its settings and its place in time. By itself it only waits; subclasses show something.
class TweenState : public Tracked {
public:
    /// Hands a new tween to the run, which keeps it until the end of the step in which it dies.
    static Tween Start(std::unique_ptr<TweenState> state, Handle target, float seconds);

    bool IsAlive() const;
    /// From the start of the delay to the end of the last loop. An endless tween counts as one loop.
    double TotalSeconds() const;
    bool HasEndedBy(double time) const;

    /// Shows the tween as it is this long after the start of its delay, and runs the callbacks.
    void Seek(double time);
    void Rewind();

    Handle target;
    SmallList<Handle, 4> diesWith;
    double duration = 0;  ///< Of one loop.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool keptWhenComplete = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double elapsed = 0;
    bool inSequence = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;

private:
    /// Once, before it is first shown.
    virtual void ReadStart() {}
    /// `time` is within one loop.
    virtual void Show(double /*time*/) {}
    virtual void ShowStart() {}
    /// Between two loops that both run forwards.
    virtual void WrapAround() {}

    bool hasReadStart = false;
    std::int64_t shownLoop = -1;  ///< Negative while it stands at its start.
};

/// Plays other tweens, each from its own moment.
class SequenceState : public TweenState {
public:
    void Append(TweenState* step);
    void Join(TweenState* step);

private:
    struct Step {
        Ref<TweenState> tween;
        double start = 0;
    };

    void Show(double time) override;
    void ShowStart() override;
    void WrapAround() override;

    /// Last first, so that where several steps change one thing, the earliest start value stays.
    void RewindStepsAfter(double time);

    SmallList<Step, 4> steps;
    double lastAppendedAt = 0;
};

}  // namespace engine
