#pragma once

#include "game/runner/collectible/collectible_item_base.h"

namespace RazivaRevorevu::Scripts::Collectible {

/// Money to gain, or a tax to pay.
class CurrencyCollectibleItem : public CollectibleItemBase {
public:
    static void Describe(engine::Fields<CurrencyCollectibleItem>& fields);

    void Create(engine::Vec3 forwardOfStage) override;
    bool IsTax() const { return currencyCollectibleTypes == CurrencyCollectibleTypes::Tax; }

private:
    CurrencyCollectibleTypes currencyCollectibleTypes = CurrencyCollectibleTypes::Money;
};

/// A key towards the chest room.
class KeyCollectibleItem : public CollectibleItemBase {
public:
    void Create(engine::Vec3 forwardOfStage) override;
};

/// Something that a mode carries along: a cake, a ring or a pool guest.
class StackItemBase : public CollectibleItemBase {
public:
    static void Describe(engine::Fields<StackItemBase>& fields);

    void Create(engine::Vec3 /*forwardOfStage*/) override {}
    StackCollectibleTypes StackType() const { return stackCollectibleTypes; }

protected:
    /// Takes the type and loads its visual.
    CollectibleBase& CreateStackVisual(StackCollectibleTypes type);

private:
    StackCollectibleTypes stackCollectibleTypes{};
};

}  // namespace RazivaRevorevu::Scripts::Collectible
