/*
 * Shows and hides single outfit pieces and answers whether a piece matches an id and version.
 * Opening a piece goes through ShowWithAccessoryHelpers, which lets the helpers on the same object
 * hide or show other items along with it.
 */
#include "modes/dress/accessories.h"

#include <algorithm>

#include "engine/describe/fields.h"

void AccessoryBase::Describe(engine::Fields<AccessoryBase>& fields) {
    ENGINE_FIELDS(fields, isGood);
}

void AccessoryBase::OpenAccessory() {
    ShowWithAccessoryHelpers(Owner());
}

bool AccessoryBase::CheckAccessoryID(int id, bool good) const {
    return id == GetAccessoryID() && (IsDefault() || good == isGood);
}

void GirlAccessory::Describe(engine::Fields<GirlAccessory>& fields) {
    fields.Base<AccessoryBase>();
    ENGINE_FIELDS(fields, AccessoryType);
}

void ManAccessory::Describe(engine::Fields<ManAccessory>& fields) {
    fields.Base<AccessoryBase>();
    ENGINE_FIELDS(fields, accessoryType);
}

void AccessoryDisableHelper::Describe(engine::Fields<AccessoryDisableHelper>& fields) {
    ENGINE_FIELDS(fields, disableItemList);
}

void AccessoryDisableHelper::DisableHelperItems() const {
    for (const auto& item : disableItemList) {
        if (item) item->Hide();
    }
}

void AccessoryActiverHelper::Describe(engine::Fields<AccessoryActiverHelper>& fields) {
    ENGINE_FIELDS(fields, disableItemList);
}

void AccessoryActiverHelper::ActiveHelperItems() const {
    for (const auto& item : disableItemList) {
        // The item counts among its parent's children, so one already shown is left alone. Of two
        // listed items in one empty slot, the first is shown and then blocks the second.
        if (item && std::ranges::none_of(item->Parent()->Children(), &engine::Object::IsActive)) item->Show();
    }
}

void ShowWithAccessoryHelpers(engine::Object& object) {
    object.Show();
    // Hiding comes first, so a slot that it empties can be filled by the helper that runs next.
    if (const auto* helper = object.Find<AccessoryDisableHelper>()) helper->DisableHelperItems();
    if (const auto* helper = object.Find<AccessoryActiverHelper>()) helper->ActiveHelperItems();
}
