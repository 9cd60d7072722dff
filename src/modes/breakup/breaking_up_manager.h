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
    /// Turns the picture to the catch: seen from the side of the road's middle, so that the railing stays out of it
    /// and neither of the two stands in front of the other.
    void ShowCatch();

private:
    engine::Ref<RunFromWeddingController> runnerFromWedding;
    engine::Ref<RedWomanController> redWomanController;
    engine::Ref<engine::VirtualCamera> catchCamera;  ///< Its offsets stand for a groom at the road's right.
};

}  // namespace MiniGames::BreakingUp
