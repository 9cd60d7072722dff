/*
 * Loads the client's own asset and gives typed access to the marketing layer's settings. A missing
 * client asset yields defaults, but the getters throw when the marketing settings are missing, so
 * callers should ask IsActive first.
 */
#include "analytics/core/settings.h"

#include "engine/content/content.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/settings.h"

namespace Vornic::Quenfel::Core {

void AnalyticsClientSettings::Describe(engine::Fields<AnalyticsClientSettings>& fields) {
    ENGINE_FIELDS(fields, configUrl, devConfigUrl, passPhrase, identityEndpoint, streamEndpoint);
}

AnalyticsClientSettings AnalyticsClientSettings::Load() {
    const auto asset = engine::Content::FindAsset<AnalyticsClientSettings>("AnalyticsClientSettings");
    // Returns a copy, so changing the result leaves the asset as it was.
    return asset ? *asset : AnalyticsClientSettings();
}

namespace Settings {
namespace {

// Returns a reference, which is how SetAppVersion changes the marketing layer's own object.
marketing::Settings& Asset() {
    marketing::Settings* settings = marketing::MarketingSDK::Settings();
    if (!settings) throw std::runtime_error("The analytics client needs the marketing settings");
    return *settings;
}

}  // namespace

bool IsActive() {
    // The pointer is tested first because Asset would throw on null; missing settings thus count
    // as inactive.
    return marketing::MarketingSDK::Settings() && Asset().isActiveQuenfel;
}

Vornic::Quenfel::LogLevel LogLevel() {
    return Asset().logLevel;
}

Events::GameType GameType() {
    return static_cast<Events::GameType>(Asset().gameType);
}

Enums::Environment Environment() {
    return static_cast<Enums::Environment>(Asset().TrackingEnvironment);
}

int AppVersion() {
    return Asset().AppVersion;
}

void SetAppVersion(int version) {
    Asset().AppVersion = version;
}

std::string IOSId() {
    return Asset().sdkConfigs.IOSAppId;
}

}  // namespace Settings
}  // namespace Vornic::Quenfel::Core
