#pragma once

#include "game/runner/collectible/road_items.h"
#include "modes/stack/stack_save_data.h"

namespace RazivaRevorevu::Scripts::Collectible {

/// A cake or ring that lies on the road. Once it is collected, the line makes a piece of its own from the data.
class PieceItem : public StackItemBase {
public:
    void Deactivate() override;

protected:
    /// Loads the visual, and gives it for its look to be opened.
    engine::Object& CreatePiece(StackCollectibleTypes type, engine::Vec3 forwardOfStage);
};

class CakeStackItem : public PieceItem {
public:
    static void Describe(engine::Fields<CakeStackItem>& fields);

    void Create(engine::Vec3 forwardOfStage) override;
    CakeData GetCakeData() const { return {cakeState, cakeShape, cakeColor}; }

    CakeKind::UpgradeType cakeState{};
    CakeKind::ShapeType cakeShape{};
    CakeKind::ColorType cakeColor = CakeKind::ColorType::defaultColor;
};

class RingStackItem : public PieceItem {
public:
    static void Describe(engine::Fields<RingStackItem>& fields);

    void Create(engine::Vec3 forwardOfStage) override;
    RingData GetRingData() const { return {{ringState, ringShape, ringColor}, isShiny}; }

private:
    RingKind::UpgradeType ringState{};
    RingKind::ShapeType ringShape{};
    RingKind::ColorType ringColor = RingKind::ColorType::defaultColor;
    bool isShiny = false;
};

}  // namespace RazivaRevorevu::Scripts::Collectible

using RazivaRevorevu::Scripts::Collectible::CakeStackItem;
using RazivaRevorevu::Scripts::Collectible::RingStackItem;
