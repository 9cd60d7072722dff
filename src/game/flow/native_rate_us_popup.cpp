/*
 * Tests the level and a stored flag, then asks the native layer for the rating dialog and sets the
 * flag, which turns later calls to Show into no-ops.
 */
#include "game/flow/native_rate_us_popup.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/config/remote_configs.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/utilities/native_controller.h"

constexpr std::string_view kShownKey = "IsShownRateUs";

bool NativeRateUsPopup::IsShown() {
    return engine::Preferences::GetInt(kShownKey) == 1;
}

bool NativeRateUsPopup::CanShow(int level) {
    // With a configured level of 5, level 4 is refused, while 5 and 6 pass until the flag is set.
    return !IsShown() && level >= *RemoteConfigs::RateUsAfterLevel;
}

void NativeRateUsPopup::Show(int level) {
    if (!CanShow(level)) return;
    engine::Log::Info("Show rate popup");
    if (auto* native = Vornic::MarketingSDK::Core::MarketingSDK::Native()) native->ShowRateUsPopup();
    engine::Preferences::SetInt(kShownKey, 1);
}
