#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/forward.h"
#include "modes/stack/stack_save_data.h"
#include "modes/stack/upgrade_items.h"

/// A cake or ring as the line that carries it sees it: it has a price, pulses, and can be lost.
class StackPiece : public engine::Component {
public:
    static constexpr int kStartPrice = 120;
    static constexpr int kUpgradeGain = 30;
    /// A piece that touches a trigger of this tag falls into it.
    static constexpr std::string_view kHoleTag = "Finish";

    static void Describe(engine::Fields<StackPiece>& fields);

    engine::Event<StackPiece&> ItemUpgraded;
    engine::Event<StackPiece&> ItemDropHole;

    int CurrentPrice() const { return currentPrice; }
    /// Swells sideways by `ratio` and back, taking `seconds` each way.
    void Pulse(float ratio, float seconds, engine::Ease ease);
    void StopPulse() { pulse.Kill(); }
    bool IsOnTween() const { return pulse.IsAlive(); }
    /// Vanishes, leaving a burst behind.
    void OnHitObstacle();

protected:
    /// Lets the upgrader on `machine` work on the piece. False when there is none for this kind of piece.
    virtual bool MeetUpgrader(const engine::Object& machine) = 0;
    /// Every upgrader adds to the price, whether or not it changes the look.
    void RaisePrice() { currentPrice += kUpgradeGain; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    void FallIntoHole();

    engine::Ref<engine::ParticleSystem> hitParticle;

    int currentPrice = kStartPrice;
    bool isFalling = false;
    engine::Tween pulse;
};

/// A piece whose look is put together from the upgrade items below it.
template <class Kind>
class UpgradablePiece : public StackPiece {
public:
    using UpgradeType = typename Kind::UpgradeType;
    using ShapeType = typename Kind::ShapeType;
    using ColorType = typename Kind::ColorType;
    using Item = UpgradeItem<Kind>;

    static void Describe(engine::Fields<UpgradablePiece>& fields);

    /// Readies a spare copy while the level is built: room in its lists for every part, and the material slot of each
    /// colour changer below it, so that its first look mid-run asks nothing of the heap.
    void Prepare();

    UpgradeType CurrentUpgradeType() const { return current.upgradeType; }
    ShapeType CurrentShapeType() const { return current.shapeType; }

protected:
    /// Shows the parts that make up the look, without their effects.
    void OpenLook(const PieceData<Kind>& data);
    /// Asks every shown part to open the state. The number of parts that led there.
    int OpenState(UpgradeType state);

    /// Null when the piece has no such part.
    Item* FindItem(UpgradeType state, ShapeType shape) const;
    /// Throws when it has none.
    Item& GetItem(UpgradeType state, ShapeType shape) const;
    /// The shown parts, in a list kept by the piece: valid until the next call.
    const std::vector<Item*>& ActiveItems() const;

    PieceData<Kind> current;

private:
    std::vector<ActionType<Kind>> idleOpenTypes;  ///< The parts of each state, in any one shape.

    std::vector<engine::Ref<Item>> items;
    mutable std::vector<Item*> activeItems;  ///< What ActiveItems last gave; it makes room for every part.
};
