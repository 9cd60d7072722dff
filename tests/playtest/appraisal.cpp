/*
 * Puts a number on a collider that the automatic player may touch, so that things of different
 * kinds can be compared on one scale. WorthOf goes from the special to the general and stops at
 * the first match: the Finish tag, a machine, an item, a gate, and last the object's layer. Gates
 * and ordinary items share one rule, WorthOfPurchase.
 */
#include "tests/playtest/appraisal.h"

#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/runner/collectible/road_items.h"
#include "game/runner/gate/gate_base.h"
#include "game/save/player_save_data.h"
#include "modes/stack/upgraders.h"

namespace playtest {
namespace {

using namespace RazivaRevorevu::Scripts::Collectible;

constexpr float kNice = 40;
constexpr float kWanted = 150;
constexpr float kUnwanted = -150;
constexpr float kHarmful = -400;

// What is bad counts the same at any price. What is good but beyond the balance counts 0, so it
// neither draws nor repels.
float WorthOfPurchase(int price, bool isGood) {
    if (!isGood) return kUnwanted;
    return PlayerSaveData::CheckMoneyBalance(price) ? kWanted : 0;
}

float WorthOfItem(const CollectibleItemBase& item) {
    // A tax weighs double: 20 to pay is worth -40, while 20 to collect is worth 20.
    if (const auto* currency = dynamic_cast<const CurrencyCollectibleItem*>(&item)) {
        return static_cast<float>(currency->IsTax() ? -2 * item.Price() : item.Price());
    }
    if (dynamic_cast<const KeyCollectibleItem*>(&item)) return 2 * kWanted;
    if (dynamic_cast<const StackItemBase*>(&item)) return kWanted;
    return WorthOfPurchase(item.Price(), item.UsesGoodVersion());
}

float WorthOfLayer(int layer) {
    switch (layer) {
        case Layers::Obstacle: return kHarmful;
        case Layers::Separator:
        case Layers::BadSmell:
        case Layers::BadHair:
        case Layers::BadDress:
        case Layers::Mud: return kUnwanted;
        case Layers::GoodSmell:
        case Layers::HairChanger:
        case Layers::DressCleaner:
        case Layers::WaterPit:
        case Layers::Jump:
        case Layers::Pool: return kNice;
        default: return 0;
    }
}

}  // namespace

bool IsMachine(const engine::Collider& thing) {
    return thing.Owner().Find<CakeUpgrader>() || thing.Owner().Find<RingUpgrader>();
}

float WorthOf(const engine::Collider& thing) {
    const engine::Object& object = thing.Owner();
    if (object.Tag() == "Finish") return kHarmful;  // on the road, a hole
    if (IsMachine(thing)) return kNice;
    if (const auto* item = object.Find<CollectibleItemBase>()) return WorthOfItem(*item);
    if (const auto* gate = object.Find<GateBase>()) return WorthOfPurchase(gate->Price(), gate->IsGood());
    return WorthOfLayer(object.Layer());
}

}  // namespace playtest
