#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "modes/dress/piece_ids.h"

/// One outfit piece on a character, in its good or its bad version. Its parent object is its slot.
class AccessoryBase : public engine::Component {
public:
    static void Describe(engine::Fields<AccessoryBase>& fields);

    virtual void OpenAccessory();
    virtual void CloseAccessory() { Hide(); }
    /// A Default piece answers to either version.
    virtual bool CheckAccessoryID(int id, bool good) const;
    virtual int GetAccessoryID() const = 0;
    virtual bool IsDefault() const = 0;

    bool IsGood() const { return isGood; }

private:
    bool isGood = true;
};

class GirlAccessory : public AccessoryBase {
public:
    using Piece = RazivaRevorevu::Scripts::Collectible::GirlCollectibleType;

    static void Describe(engine::Fields<GirlAccessory>& fields);

    int GetAccessoryID() const override { return static_cast<int>(AccessoryType); }
    bool IsDefault() const override { return AccessoryType == Piece::Default; }

private:
    Piece AccessoryType = Piece::Default;
};

class ManAccessory : public AccessoryBase {
public:
    using Piece = RazivaRevorevu::Scripts::Collectible::ManCollectibleType;

    static void Describe(engine::Fields<ManAccessory>& fields);

    int GetAccessoryID() const override { return static_cast<int>(accessoryType); }
    bool IsDefault() const override { return accessoryType == Piece::Default; }

private:
    Piece accessoryType = Piece::Default;
};

/// Hides what a piece covers, such as the hair under a hat.
class AccessoryDisableHelper : public engine::Component {
public:
    static void Describe(engine::Fields<AccessoryDisableHelper>& fields);

    void DisableHelperItems() const;

private:
    std::vector<engine::Ref<engine::Object>> disableItemList;
};

/// Shows what a piece needs with it, in the slots that are empty.
class AccessoryActiverHelper : public engine::Component {
public:
    static void Describe(engine::Fields<AccessoryActiverHelper>& fields);

    void ActiveHelperItems() const;

private:
    std::vector<engine::Ref<engine::Object>> disableItemList;
};

/// Shows the object and runs whichever of the two helpers it carries.
void ShowWithAccessoryHelpers(engine::Object& object);
