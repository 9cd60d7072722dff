#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"
#include "game/runner/collectible/collectible_types.h"

namespace RazivaRevorevu::Scripts::Collectible {

class ICollectible {
public:
    virtual ~ICollectible() = default;
    virtual void Initialize(bool useGoodVersion) = 0;
};

/// What a road item looks like, and so what it is. The item loads it by its id.
class CollectibleBase : public engine::Component, public ICollectible {
public:
    static void Describe(engine::Fields<CollectibleBase>& fields);

    void Initialize(bool useGoodVersion) override;
    /// The top of the version in use, in the world.
    float GetMaxY() const;
    /// Hides all of `goodItem`'s siblings.
    void DeactiveItems();

    int ID() const { return _id; }

    CollectibleTypeBase collectibleType = CollectibleTypeBase::Currency;
    engine::Asset<engine::Sprite> doorIcon;  ///< Shown on a groom-outfit door.

private:
    int _id = 0;                           ///< "id" in content.
    engine::Ref<engine::Object> goodItem;  ///< By default its own object.
    engine::Ref<engine::Object> badItem;   ///< May be missing.

    engine::Ref<engine::Object> activeItem;
};

/// Makes a visual bob and spin.
class CollectibleAnim : public engine::Component {
public:
    static void Describe(engine::Fields<CollectibleAnim>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float y = 0;  ///< How high it bobs.
    float yTime = 1;
    float turnSpeed = 0;      ///< Degrees a second.
    bool isForDress = false;  ///< Keeps it still.
};

/// The glow under an item, and the burst that takes its place when the item is collected.
class CollectibleEffectZone : public engine::Component {
public:
    static void Describe(engine::Fields<CollectibleEffectZone>& fields);

    engine::Color EffectColor() const { return _color; }
    void SetEffectColor(engine::Color color);
    void Collect() { ShowCollected(true); }

private:
    void OnCreate() override { ShowCollected(false); }

    void ShowCollected(bool collected);

    engine::Ref<engine::Object> idleContainer;
    engine::Ref<engine::SpriteRenderer> bottomCircle;
    std::vector<engine::Ref<engine::ParticleSystem>> colorParticles;
    engine::Ref<engine::Object> collectContainer;
    engine::Ref<engine::ParticleSystem> collectParticle;

    engine::Color _color;
};

}  // namespace RazivaRevorevu::Scripts::Collectible
