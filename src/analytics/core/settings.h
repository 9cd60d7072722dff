#pragma once

#include <string>

#include "analytics/core/constants.h"
#include "analytics/core/quenfel_logs.h"
#include "analytics/events/wire_enums.h"

namespace Vornic::Quenfel::Core {

/// The asset "AnalyticsClientSettings".
struct AnalyticsClientSettings {
    static void Describe(engine::Fields<AnalyticsClientSettings>& fields);
    /// All empty when the asset is missing.
    static AnalyticsClientSettings Load();

    std::string configUrl;
    std::string devConfigUrl;
    std::string passPhrase;  ///< Of the cache's lines.
    // Empty means the cloud's own for the chosen region.
    std::string identityEndpoint;
    std::string streamEndpoint;
};

/// The marketing layer's settings, as the client sees them.
namespace Settings {

bool IsActive();
Vornic::Quenfel::LogLevel LogLevel();
Events::GameType GameType();
Enums::Environment Environment();
int AppVersion();
void SetAppVersion(int version);
std::string IOSId();

}  // namespace Settings
}  // namespace Vornic::Quenfel::Core
