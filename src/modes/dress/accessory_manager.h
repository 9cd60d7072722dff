#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/save/player_save_data.h"

class AccessoryBase;

/// Dresses a character. The model carries every piece; those that are shown are the ones worn.
class AccessoryManager : public engine::Component {
public:
    static void Describe(engine::Fields<AccessoryManager>& fields);

    /// Puts a piece on, in place of whatever its slot holds.
    void OpenAccessory(int id, bool isGoodVersion);
    /// Back to the Default pieces.
    void CloseAllAccessorys();
    void OpenMenWeddingAccessorys();
    void OpenGoodStartHair();
    void OpenGoodStartDress();
    void OpenBadStartAccessorys();

    /// The ids of the worn pieces, without the Default ones. Valid until the next call.
    const std::vector<int>& GetCollectedItems();
    PlayerSaveData::Outfit GetCollectedSaveData() const;

    void SaveGirlCollectedItems() const;
    void SaveManCollectedItems() const;
    void LoadGirlCollectedItems();
    /// A groom who has kept nothing gets his wedding pieces.
    void LoadManCollectedItems();

private:
    using Pieces = std::vector<engine::Ref<AccessoryBase>>;

    void OnCreate() override;

    void Wear(const PlayerSaveData::Outfit& outfit);

    Pieces badStartAccessorys;
    Pieces menWeddingAccessories;
    engine::Ref<AccessoryBase> goodStartHair;
    engine::Ref<AccessoryBase> goodStartDress;

    Pieces accessories;
    std::vector<int> collectedItems;
};
