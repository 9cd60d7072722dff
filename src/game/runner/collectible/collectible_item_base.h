#pragma once

#include "game/runner/collectible/collectible_base.h"

namespace RazivaRevorevu::Scripts::Collectible {

class ICollectibleItem {
public:
    virtual ~ICollectibleItem() = default;

    engine::Event<ICollectibleItem&> OnItemCollected;

    virtual void Create(engine::Vec3 forwardOfStage) = 0;
    virtual void Activate() = 0;
    virtual void Collect() = 0;
    virtual void Deactivate() = 0;
    virtual void UpdatePriceTag(int balance) = 0;
};

/// A pick-up on the road. The player manager decides what touching it does. Once collected it stays in the scene,
/// hidden and without its collider.
class CollectibleItemBase : public engine::Component, public ICollectibleItem {
public:
    static void Describe(engine::Fields<CollectibleItemBase>& fields);

    /// Null for an item that got no visual.
    virtual const CollectibleBase* GetCollectible() const { return _collectible.Get(); }
    /// Whether it gives the good version of an outfit piece.
    virtual bool UsesGoodVersion() const { return true; }
    int Price() const { return price; }

    void Activate() override {}
    void Collect() override;
    void Deactivate() override;
    void UpdatePriceTag(int /*balance*/) override {}

protected:
    virtual void TriggerOnItemCollected(ICollectibleItem& item) { OnItemCollected.Raise(item); }
    /// Loads the visual of an id into the container, in place of any before it.
    CollectibleBase& CreateVisual(int id, CollectibleTypeBase type);
    engine::Color EffectColor(bool enabled) const { return enabled ? enableEffectColor : disableEffectColor; }
    void ShowEffectColor(bool enabled);

private:
    int price = 20;
    engine::Ref<engine::Transform> collectibleContainer;
    engine::Ref<CollectibleEffectZone> effectZone;
    engine::Color enableEffectColor;
    engine::Color disableEffectColor;

    engine::Ref<CollectibleBase> _collectible;
};

}  // namespace RazivaRevorevu::Scripts::Collectible
