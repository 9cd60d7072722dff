#pragma once

#include "tests/playtest/screen_taps.h"

namespace playtest {

/// Plays one visit to the idle area.
class IdleWalking {
public:
    explicit IdleWalking(Temperament /*temperament*/) {}

    /// Each frame of the visit in which no screen waits for an answer.
    void Act(Finger& finger, ScreenTaps& screens) { screens.TapNamed(finger, "Exit"); }
};

}  // namespace playtest
