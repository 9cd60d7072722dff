#pragma once

#include "modes/breakup/run_from_wedding_controller.h"

namespace engine {
class VirtualCamera;
}

class RedWomanController;

namespace MiniGames::BreakingUp {

/// Ties the bride's chase to the couple that stands on the road.
class BreakingUpManager : public engine::Component {
public:
    static void Describe(engine::Fields<BreakingUpManager>& fields);

    engine::Event<> Lost;

    /// Takes the last stage off the list: that is where the groom gets away.
    void Initialize(SplineControllerBase::Stages& stages);
    void StartMiniGame();
    void Win() { runnerFromWedding->Stamble(); }
    void Lose() { Lost.Raise(); }

    RunFromWeddingController& Groom() const { return *runnerFromWedding; }
    /// Cuts to the catch, seen from beside the two, so that neither stands in front of the other.
    void ShowCatch();

private:
    engine::Ref<RunFromWeddingController> runnerFromWedding;
    engine::Ref<RedWomanController> redWomanController;
    engine::Ref<engine::VirtualCamera> catchCamera;
};

}  // namespace MiniGames::BreakingUp
