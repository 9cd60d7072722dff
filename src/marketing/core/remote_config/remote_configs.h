#pragma once

#include <string>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/describe/forward.h"

namespace Vornic::MarketingSDK::Core {

/// The marketing layer's own remote values.
struct MarketingSDKRemoteConfigs {
    static void Describe(engine::Fields<MarketingSDKRemoteConfigs>& fields);

    static inline engine::RunStatic<int> InterstitialCooldown{30};  ///< Seconds.
    static inline engine::RunStatic<std::string> ExperimentID;
    // What the n-th impression of a format adds to the conversion value.
    static engine::RunStatic<std::vector<float>> BannerConversionValueFactors;
    static engine::RunStatic<std::vector<float>> InterstitialConversionValueFactors;
    static engine::RunStatic<std::vector<float>> RewardedConversionValueFactors;
};

/// The quiet hours as remote values. Their defaults are those of the settings.
struct NotificationRemoteConfigs {
    static void Describe(engine::Fields<NotificationRemoteConfigs>& fields);

    static inline engine::RunStatic<std::string> NotificationEndTime;
    static inline engine::RunStatic<std::string> NotificationStartTime;
    static inline engine::RunStatic<int> NotificationAddTime;
    static inline engine::RunStatic<int> MaxDelayedNotificationCount;
};

}  // namespace Vornic::MarketingSDK::Core
