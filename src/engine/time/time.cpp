/*
 * Keeps the run's game clock, unscaled clock and physics clock in one Clocks state. BeginFrame
 * advances the first two, then NextPhysicsStep is called until it gives false, letting physics
 * catch up with game time. While a step is open, Now and Delta answer with the step's values.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/run_static.h"
#include "engine/time/frame_clock.h"

namespace engine {
namespace {

constexpr double kPreciseStep = 0.02;
constexpr double kRoundingNoise = 1e-9;

struct Clocks {
    // Multiplied from a whole count, so that rounding errors do not add up over a long run.
    double PhysicsNow() const { return static_cast<double>(physicsSteps) * kPreciseStep; }

    double hostSeconds = 0;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t physicsSteps = 0;
    bool inPhysicsStep = false;
};

Clocks& State() {
    return RunSingleton<Clocks>();
}

}  // namespace

void FrameClock::Start(double hostSeconds) {
    State().hostSeconds = hostSeconds;
}

void FrameClock::BeginFrame(double hostSeconds) {
    Clocks& clocks = State();
    // A host clock that runs backwards counts as no time passed.
    const double passed = std::max(0.0, hostSeconds - std::exchange(clocks.hostSeconds, hostSeconds));
    // The cap comes after scaling and spares the unscaled clock: a 0.5 s hitch at scale 1 adds 0.5
    // there but only 1/15 here.
    const double scaled = std::min<double>(passed * clocks.scale, Time::kLongestFrame);
    clocks.unscaledNow += passed;
    clocks.unscaledDelta = static_cast<float>(passed);
    clocks.now += scaled;
    clocks.delta = static_cast<float>(scaled);
    ++clocks.frames;
}

bool FrameClock::NextPhysicsStep() {
    Clocks& clocks = State();
    // With game time at 0.05 and no steps yet, steps end at 0.02 and 0.04, and the third call
    // gives false; the remaining 0.01 waits for the next frame. That last call is needed, as it
    // also closes the step.
    clocks.inPhysicsStep = clocks.PhysicsNow() + kPreciseStep <= clocks.now + kRoundingNoise;
    if (clocks.inPhysicsStep) ++clocks.physicsSteps;
    return clocks.inPhysicsStep;
}

namespace Time {

float Now() {
    return static_cast<float>(PreciseNow());
}

float Delta() {
    return State().inPhysicsStep ? kPhysicsStep : State().delta;
}

float UnscaledNow() {
    return static_cast<float>(State().unscaledNow);
}

float UnscaledDelta() {
    return State().unscaledDelta;
}

double PreciseNow() {
    return State().inPhysicsStep ? State().PhysicsNow() : State().now;
}

double PreciseUnscaledNow() {
    return State().unscaledNow;
}

std::int64_t FrameCount() {
    return State().frames;
}

float Scale() {
    return State().scale;
}

void SetScale(float scale) {
    // Takes effect at the next BeginFrame. At 0, game time and physics stand still.
    State().scale = std::max(0.0f, scale);
}

}  // namespace Time
}  // namespace engine
