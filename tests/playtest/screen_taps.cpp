/*
 * Answers the game's screens for the automatic player by tapping their buttons. Act looks at the
 * screen at intervals, asks Choose for the most urgent tappable button, and taps it once it has
 * been there long enough. The buttons come from a search that is repeated more seldom than the
 * looks, and TapNamed uses the same list. All waits run on unscaled time.
 */
#include "tests/playtest/screen_taps.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "game/screens/finish_panels.h"
#include "widgets/buttons.h"

namespace playtest {
namespace {

using engine::Time::UnscaledNow;

constexpr float kSecondsBetweenSearches = 4;
constexpr float kSecondsBetweenLooks = 0.2f;
constexpr float kSecondsToRead = 0.9f;

/// How the names of the buttons that move the game on begin, the most urgent first. An offer comes before them all.
constexpr std::string_view kAnswers[] = {"Accept", "Continue", "NoThanks", "Close", "Start", "Chest"};

bool IsOffer(const engine::Button& button) {
    return dynamic_cast<const Vornic::UI::Widgets::RewardedButton*>(&button) || button.Owner().Name() == "Claim";
}

bool IsRetry(const engine::Button& button) {
    return IsOffer(button) && button.Owner().FindAbove<FinishFailPanel>();
}

}  // namespace

// The lower rank is the more urgent, and no rank means the button is left alone. A declined offer
// ends here, so it is not matched by name afterwards.
std::optional<int> ScreenTaps::RankOf(const engine::Button& button) const {
    if (IsOffer(button))
        return temperament.claimsOffers && !(hasRetried && IsRetry(button)) ? std::optional(-1) : std::nullopt;
    const auto* answer =
        std::ranges::find_if(kAnswers, [&](auto name) { return button.Owner().Name().starts_with(name); });
    return answer == std::end(kAnswers) ? std::nullopt : std::optional(static_cast<int>(answer - kAnswers));
}

engine::Ref<engine::Button> ScreenTaps::Choose() {
    if (UnscaledNow() >= nextSearch) {
        buttons = engine::Scene::FindAll<engine::Button>(engine::Hidden::Include);
        nextSearch = UnscaledNow() + kSecondsBetweenSearches;
    }
    std::vector<engine::Ref<engine::Button>> best;
    for (const auto& button : buttons) {
        const std::optional<int> rank = button && button->IsRunning() ? RankOf(*button) : std::nullopt;
        // The tap check comes last, so it is asked only for buttons that could still win. Equal
        // ranks gather in best, and a lower one empties it.
        if (!rank || (!best.empty() && rank > RankOf(*best.front())) || !button->CanBeTapped()) continue;
        if (!best.empty() && rank < RankOf(*best.front())) best.clear();
        best.push_back(button);
    }
    return best.empty() ? nullptr : random.Pick(best);
}

bool ScreenTaps::Act(Finger& finger) {
    if (UnscaledNow() < nextLook) return questionSince.has_value();
    nextLook = UnscaledNow() + kSecondsBetweenLooks;
    const engine::Ref<engine::Button> button = Choose();
    if (!button) {
        questionSince.reset();
        return false;
    }
    questionSince = questionSince.value_or(UnscaledNow());
    // With looks about 0.2 s apart, 0.8 s is too early and the tap falls on the look at about 1.0
    // s.
    if (UnscaledNow() - *questionSince >= kSecondsToRead) {
        // Noted before the tap, from then on RankOf gives the retry button no rank until
        // StartLevel.
        hasRetried |= IsRetry(*button);
        Tap(finger, *button);
        questionSince.reset();
    }
    return true;
}

bool ScreenTaps::TapNamed(Finger& finger, std::string_view name) {
    // The list is as old as the last search in Choose, and before the first one it is empty, which
    // gives false.
    const auto button = std::ranges::find_if(
        buttons, [name](const auto& each) { return each && each->Owner().Name() == name && each->CanBeTapped(); });
    if (button != buttons.end()) Tap(finger, **button);
    return button != buttons.end();
}

void ScreenTaps::Tap(Finger& finger, const engine::Button& button) {
    AboutToTap.Raise();
    finger.Tap(engine::ScreenCenterOf(button.Owner()));
}

}  // namespace playtest
