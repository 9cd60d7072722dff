#pragma once

#include <string>

#include "game/game_enums.h"
#include "game/runner/gate/gate_base.h"

class RugManager;

namespace RazivaRevorevu::Scripts::Gate {

/// A wedding gate's door in one theme.
struct DoorVisiualType {
    static void Describe(engine::Fields<DoorVisiualType>& fields);

    void CloseDoors() const;
    void SetOpenState(bool isGood) const;

    GameTheme doorType = GameTheme::Classic;
    engine::Ref<engine::Object> goodDoorMesh;
    engine::Ref<engine::Object> badDoorMesh;  ///< May be missing.
};

struct IconVisualData {
    static void Describe(engine::Fields<IconVisualData>& fields);

    GroupType groupType = GroupType::Flower;
    std::string name;
    engine::Asset<engine::Sprite> icon;
    engine::Asset<engine::Sprite> badIcon;
};

/// The wedding gates' icons and names in one theme.
struct IconVisiualType {
    static void Describe(engine::Fields<IconVisiualType>& fields);

    GameTheme doorType = GameTheme::Classic;
    std::vector<IconVisualData> data;
};

/// A themed door of the wedding walk that buys a decoration for the venue.
class WeddingGate : public GateBase {
public:
    static void Describe(engine::Fields<WeddingGate>& fields);

    void Initialize() override;
    void Pass() override;
    /// Greys the door when the balance does not cover its price.
    void UpdateDoorPrice(int balance);
    void UpdateTags(int balance) { UpdateDoorPrice(balance); }

    GameTheme GetDoorTheme() const { return themeType; }
    GroupType GetGroupType() const { return groupType; }

private:
    void ShowDoor();
    void ShowIcon();
    void LayRug();

    std::vector<DoorVisiualType> doorVisiuals;
    std::vector<engine::Asset<IconVisiualType>> iconVisiuals;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::WorldText> text;
    engine::Asset<engine::Material> disableMaterial;
    engine::Color disableColor;
    GroupType groupType = GroupType::Flower;
    bool useActiveTheme = true;   ///< Otherwise one of the other themes, at random.
    engine::Ref<RugManager> rug;  ///< Only a Rug gate needs one.

    GameTheme themeType = GameTheme::Classic;
    engine::Ref<PriceTag> priceTag;
    engine::Ref<engine::MeshRenderer> currentDoorMesh;
    engine::Ref<engine::ParticleSystem> doorParticle;
    engine::Asset<engine::Material> currentDoorEnablaMaterial;
    engine::Color curretnParticleColor;
};

/// A row in which every gate is a WeddingGate.
class WeddingGateGroupBase : public GateGroupBase {
public:
    using GroupType = ::GroupType;

    void UpdatePriceTag(int balance) override;
};

}  // namespace RazivaRevorevu::Scripts::Gate

using RazivaRevorevu::Scripts::Gate::WeddingGate;
using RazivaRevorevu::Scripts::Gate::WeddingGateGroupBase;
