#pragma once

#include <optional>

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/spare_copies.h"
#include "engine/tween/ease.h"
#include "game/runner/player/spline_controller_base.h"
#include "game/runner/stage/stage_base.h"

class StackPiece;

namespace engine {
class BoxCollider;
}

namespace RazivaRevorevu::Scripts::Player {

/// Carries a line of cakes or rings in front of a pair of hands. The line grows with each pick-up, loses pieces to
/// obstacles and holes, and merges into its first piece as it crosses the end of the road, which runs along world z.
class StackController : public SplineControllerBase {
public:
    using Pieces = std::vector<engine::Ref<StackPiece>>;

    static void Describe(engine::Fields<StackController>& fields);

    void CloseControllerVisual() override;
    void ShowHand() { hand->Show(); }
    void SetStages(const Stages& stages) override;

    /// From the hands to the front.
    const Pieces& Stacks() const { return stacks; }

protected:
    virtual void AddStartPiece() = 0;
    /// `piece` has left the line, and is now a child of the front piece.
    virtual void Merge(StackPiece& piece) = 0;
    /// At the road's end: hands the prices over and stores the pieces.
    virtual void CompleteStack() = 0;
    virtual void AfterLayout() {}
    virtual void OnItemUpgraded(StackPiece& piece);

    /// Where a new piece is made: in the level, which so takes along whatever is lost or still carried when it ends.
    engine::Placement NewPiecePlace() const;
    /// Makes hidden copies of a piece where new pieces go, one for each item of this kind on the road, one to start
    /// with and `more`, so that collecting one copies nothing mid-run. The lists of the line and of the merged pieces
    /// get room for all of them, and each copy room for the piece that merges into it at the road's end.
    template <class Item, class Piece>
    void MakeSparePieces(engine::SpareCopies<Piece>& spares, const engine::Template<Piece>& piece,
                         std::size_t more = 0) {
        engine::Object* const holder = NewPiecePlace().parent;
        if (!holder) return;
        std::size_t count = 1 + more;
        for (const auto& stage : _currentStages) {
            stage->Owner().ForEachBelow<Item>(engine::Hidden::Include, [&count](Item&) { ++count; });
        }
        spares.Fill(piece, *holder, count);
        spares.ForEach([](Piece& spare) {
            spare.Owner().ReserveChildren(1);
            spare.Prepare();
        });
        stacks.reserve(count);
        collectedCakeStates.reserve(count);
    }
    void AddStack(StackPiece& piece);
    void HitObstacle();
    /// The prices of the first piece and of the pieces merged into it, with or without those hidden.
    std::vector<int> MergedPrices(engine::Hidden merged) const;

    float cakeSpeedMultiplier = 1.2f;

    Pieces stacks;
    Pieces collectedCakeStates;  ///< In the order of merging.

private:
    void OnInit() override;
    void OnFrame() override;
    void Fire_OnReachedSplineEnd() override;

    /// Hides whole each machine, belt and obstacle that the line has passed, as the camera reaches it.
    void PutAwayPassedMachines();
    /// Hides each hole that the line has passed for good.
    void PutAwayPassedHoles();
    void PutAwayMissedPieces();

    void LayOutLine();
    void FitStackCollider();
    void CheckStackFinish();
    engine::Routine WaitForFinish();

    void OnItemDropHole(StackPiece& piece);
    void CheckIfAnyLeft();
    void PushBack();

    engine::Routine StartStackFX();
    void StartTween(StackPiece& piece) const;
    void UpdateTag();
    void UpdateEarnedText(int amount);

    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Transform> stackParent;  ///< Where the line starts.
    engine::Ref<engine::BoxCollider> stackCollider;
    engine::Ref<engine::ParticleSystem> disableParticle;
    engine::Ref<engine::WorldText> tagText;
    engine::Ref<engine::WorldText> earnedText;
    engine::Ref<engine::Animator> earnedAnim;

    float stackSize = 0;       ///< The length of a piece.
    float stackOffset = 0;     ///< The gap between two.
    float colliderOffset = 0;  ///< Added to the collider's length.
    engine::Curve lerpCurve;   ///< How quickly a piece follows sideways, by its share of the way to the front.
    float maxCurve = 0;        ///< A factor on that.

    // The pulse.
    float scaleRatio = 1;
    float duration = 0;  ///< For one way.
    float delay = 0;     ///< Between neighbours in a wave.
    engine::Ease easy = engine::Ease::OutQuad;

    float hitBackDistance = 0;
    float hitBackTime = 0;  ///< For one way.
    engine::Ease hitEasy = engine::Ease::OutQuad;

    std::optional<engine::Vec3> tagHome;  ///< Where the line's worth stands while the line is carried.
    std::vector<engine::Ref<engine::Object>> machinesAhead;    ///< And belts and obstacles, not yet passed.
    std::vector<engine::Ref<engine::BoxCollider>> holesAhead;  ///< Their mouths, not yet passed.
    Pieces loosePieces;  ///< Those that lie on the road and that the line has not yet passed.

    bool isOnObstacleMode = false;    ///< Being pushed back.
    float lastCakeOnLevelZPlane = 0;  ///< Up to here, empty hands can still be filled.
};

}  // namespace RazivaRevorevu::Scripts::Player
