/*
 * Builds the outfit pick-ups for bride and groom and keeps their price displays in step with a
 * balance. A dress item gets an id from the catalogue and loads that visual, while a groom door
 * draws one of its own templates and shows its icon. Both call UpdatePriceTag from Create with the
 * saved money, and a caller can pass a newer balance later. The door manager sits above the doors
 * and takes its text from one of them.
 */
#include "game/runner/collectible/outfit_items.h"

#include <algorithm>

#include "engine/content/content_value.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "game/flow/game_manager.h"
#include "game/runner/feedback/price_tag.h"
#include "game/save/player_save_data.h"
#include "modes/dress/collectible_manager.h"

namespace RazivaRevorevu::Scripts::Collectible {

void DressCollectibleItem::Describe(engine::Fields<DressCollectibleItem>& fields) {
    fields.Base<CollectibleItemBase>();
    ENGINE_FIELDS(fields, priceTag, useActiveTheme, useGoodVersion, girlCollectibleType);
}

GirlCollectibleData::GirlCollectibleType DressCollectibleItem::ConvertGirlRetantionType() const {
    // The two enums are matched by name, not by number, so their order may differ. Each name of
    // GirlRetantionTypes needs a namesake in the catalogue's enum, or there is no value to take.
    return engine::EnumFromName<GirlCollectibleData::GirlCollectibleType>(engine::NameOf(girlCollectibleType)).value();
}

void DressCollectibleItem::Create(engine::Vec3 forwardOfStage) {
    const int id = CollectibleManager::instance().GetGirlID(ConvertGirlRetantionType(), useActiveTheme);
    // The id comes from the girl lookup in either case; the level mode changes just the type that
    // the visual is created with.
    const bool forGroom = GameManager::Instance().GetLevelMode() == LevelMode::ManDress;
    const auto& visual = CreateVisual(id, forGroom ? CollectibleTypeBase::ManDress : CollectibleTypeBase::GirlDress);

    priceTag->SetPrice(Price());
    // The tag's height is taken from the top of the visual, so the visual has to be created first.
    priceTag->SetTagHeight(visual.GetMaxY());
    UpdatePriceTag(PlayerSaveData::GetMoney());
    Owner().SetForward(forwardOfStage);
}

void DressCollectibleItem::Deactivate() {
    CollectibleItemBase::Deactivate();
    priceTag->Hide();
}

void DressCollectibleItem::UpdatePriceTag(int balance) {
    // A balance equal to the price is enough: at a price of 20, a balance of 20 shows the
    // affordable look and 19 the other.
    priceTag->SetEnable(balance >= Price());
    ShowEffectColor(balance >= Price());
}

void ActiveCollectibleData::Describe(engine::Fields<ActiveCollectibleData>& fields) {
    ENGINE_FIELDS(fields, collectible, useItem);
    fields.ReadWith([](ActiveCollectibleData& entry, const engine::ContentValue& value) {
        // A plain text entry is read as the template itself and counts as in use. For an entry
        // with fields, useItem starts as false and stays so unless the fields set it.
        entry.useItem = value.IsText();
        value.IsText() ? value.ReadInto(entry.collectible) : value.ReadFields(entry);
    });
}

void ManDressCollectibleItem::Describe(engine::Fields<ManDressCollectibleItem>& fields) {
    fields.Base<CollectibleItemBase>();
    ENGINE_FIELDS(fields, doorSprite, doorParticle, priceTag, doorsParent, useGoodVersion, manCollectibleType,
                  AvailableCollectible);
}

void ManDressCollectibleItem::Create(engine::Vec3 forwardOfStage) {
    // This return and the next one leave the offer, the icon, the price tag and the facing as they
    // were.
    if (AvailableCollectible.empty()) return engine::Log::Error("Man Dress Prefab is Null {}", CategoryName());

    std::vector<ActiveCollectibleData> selected;
    std::ranges::copy_if(AvailableCollectible, std::back_inserter(selected), &ActiveCollectibleData::useItem);
    if (selected.empty()) return engine::Log::Error("selectedCollectibles is Null {}", CategoryName());

    // A door never calls CreateVisual, so the drawn template is kept here for GetCollectible to
    // hand out.
    offered = engine::Random().Pick(selected).collectible;
    doorSprite->sprite = offered->doorIcon;
    UpdatePriceTag(PlayerSaveData::GetMoney());
    Owner().SetForward(forwardOfStage);
}

void ManDressCollectibleItem::Deactivate() {
    CollectibleItemBase::Deactivate();
    if (doorsParent) doorsParent->Hide();
}

void ManDressCollectibleItem::UpdatePriceTag(int balance) {
    const bool affordable = balance >= Price();
    // The particle is optional, but the price tag must be set, since it is used without a check.
    if (doorParticle) doorParticle->SetStartColor(EffectColor(affordable));
    priceTag->SetTextColor(affordable ? engine::kWhite : engine::kRed);
    priceTag->SetPrice(Price());
}

void ManDressDoorManager::Describe(engine::Fields<ManDressDoorManager>& fields) {
    ENGINE_FIELDS(fields, doorText);
}

void ManDressDoorManager::OnCreate() {
    // One door speaks for the whole row, so the doors below should share a category. With no door
    // below, the text is left alone.
    if (const auto* door = Owner().FindBelow<ManDressCollectibleItem>()) doorText->SetText(door->CategoryName());
}

}  // namespace RazivaRevorevu::Scripts::Collectible
