/*
 * Lists the wire keys of the player's properties, currencies and general state.
 */
#include "analytics/events/user_data.h"

namespace Vornic::Quenfel::Events::Data {

void UserProperties::Describe(Keys& keys) {
    keys.Always("property_name", PropertyName);
    keys.Always("property_amount", PropertyAmount);
}

void Currency::Describe(Keys& keys) {
    keys.Always("currency_name", CurrencyName);
    keys.Always("currency_amount", CurrencyAmount);
}

void UserData::Describe(Keys& keys) {
    // The name and version come from virtual methods, so a subclass such as LevelUserData changes
    // them without repeating this list.
    keys.Constant("user_data_app_name", UserDataAppName());
    keys.Constant("user_data_version", UserDataVersion());
    keys.Optional("network_reachability", NetworkReachability);
}

}  // namespace Vornic::Quenfel::Events::Data
