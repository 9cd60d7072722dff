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
    /// He has got away: he is seen waving from the road between the two, and running off.
    void Lose();

    RunFromWeddingController& Groom() const { return *runnerFromWedding; }
    /// Cuts to the catch, seen from high ahead of the two, so that neither stands in front of the other.
    void ShowCatch();

private:
    /// Shows the groom through one of the couple's own cameras, from the side of the road's middle.
    void CutTo(engine::Ref<engine::VirtualCamera>& camera);

    engine::Ref<RunFromWeddingController> runnerFromWedding;
    engine::Ref<RedWomanController> redWomanController;
    engine::Ref<engine::VirtualCamera> catchCamera;
    engine::Ref<engine::VirtualCamera> escapeCamera;
};

}  // namespace MiniGames::BreakingUp
