#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "tests/playtest/finger.h"
#include "tests/playtest/temperament.h"

namespace playtest {

/// Answers the screens: it looks at the buttons that can be tapped, and after a moment taps the one that moves the game
/// on. It knows an offer by its RewardedButton, and the other buttons by the names of their objects.
class ScreenTaps {
public:
    explicit ScreenTaps(Temperament playerTemperament) : temperament(playerTemperament) {}

    engine::Event<> AboutToTap;

    /// True while a screen waits for an answer.
    bool Act(Finger& finger);
    /// A screen's question is being read, and the tap that answers it comes with its own shot.
    bool IsReading() const { return questionSince.has_value(); }
    /// For a button that is no question, such as "Exit". False when there is none to tap.
    bool TapNamed(Finger& finger, std::string_view name);
    /// A new screen may have brought new buttons.
    void LookAgain() { nextSearch = nextLook = 0; }
    /// A lost level is retried once; the second loss is let go.
    void StartLevel() { hasRetried = false; }

private:
    engine::Ref<engine::Button> Choose();
    std::optional<int> RankOf(const engine::Button& button) const;
    void Tap(Finger& finger, const engine::Button& button);

    Temperament temperament;
    engine::RandomGenerator random;
    std::vector<engine::Ref<engine::Button>> buttons;
    bool hasRetried = false;
    std::optional<float> questionSince;
    float nextSearch = 0;
    float nextLook = 0;
};

}  // namespace playtest
