#pragma once

#include <optional>
#include <vector>

#include "game/game_enums.h"
#include "game/runner/collectible/collectible_item_base.h"
#include "modes/dress/collectible_data.h"

namespace RazivaRevorevu::Scripts::Collectible {

/// An outfit piece for the bride to buy, drawn from the catalogue.
class DressCollectibleItem : public CollectibleItemBase {
public:
    ENGINE_MEMBER_ENUM(GirlRetantionTypes, Accessories, Bouquet, Dress, Hair, Shoes, Veil);

    static void Describe(engine::Fields<DressCollectibleItem>& fields);

    void Create(engine::Vec3 forwardOfStage) override;
    void Deactivate() override;
    void UpdatePriceTag(int balance) override;
    bool UsesGoodVersion() const override { return useGoodVersion; }

private:
    GirlCollectibleData::GirlCollectibleType ConvertGirlRetantionType() const;

    engine::Ref<PriceTag> priceTag;
    bool useActiveTheme = true;
    bool useGoodVersion = true;
    GirlRetantionTypes girlCollectibleType = GirlRetantionTypes::Accessories;
};

/// A piece that a groom door may offer. Content may give just the path of its visual, which is then in use.
struct ActiveCollectibleData {
    static void Describe(engine::Fields<ActiveCollectibleData>& fields);

    engine::Template<CollectibleBase> collectible;
    bool useItem = false;
};

/// A door through which the bride buys a piece for the groom.
class ManDressCollectibleItem : public CollectibleItemBase {
public:
    using Category = ManCollectibleData::ManCollectibleType;

    static void Describe(engine::Fields<ManDressCollectibleItem>& fields);

    const CollectibleBase* GetCollectible() const override { return offered.Get(); }
    void Create(engine::Vec3 forwardOfStage) override;
    void Deactivate() override;
    void UpdatePriceTag(int balance) override;
    bool UsesGoodVersion() const override { return useGoodVersion; }

    std::string_view CategoryName() const { return engine::NameOf(manCollectibleType); }

private:
    engine::Ref<engine::SpriteRenderer> doorSprite;
    engine::Ref<engine::ParticleSystem> doorParticle;
    engine::Ref<PriceTag> priceTag;
    engine::Ref<engine::Object> doorsParent;
    bool useGoodVersion = true;
    Category manCollectibleType = Category::Accessories;
    std::vector<ActiveCollectibleData> AvailableCollectible;

    engine::Template<CollectibleBase> offered;
};

/// Writes over a row of groom doors what they sell.
class ManDressDoorManager : public engine::Component {
public:
    static void Describe(engine::Fields<ManDressDoorManager>& fields);

private:
    void OnCreate() override;

    engine::Ref<engine::WorldText> doorText;
};

}  // namespace RazivaRevorevu::Scripts::Collectible

using RazivaRevorevu::Scripts::Collectible::DressCollectibleItem;
using RazivaRevorevu::Scripts::Collectible::ManDressCollectibleItem;
