#pragma once

#include "marketing/core/data_collection/consent_platforms.h"
#include "services/sdk/max_sdk.h"

namespace engine::Http {
struct Response;
}

namespace Vornic::MarketingSDK::Production::DataCollection {

/// The asset "GDPRServiceSettings".
struct GDPRServiceSettings {
    static void Describe(engine::Fields<GDPRServiceSettings>& fields);

    std::string url;  ///< Of the service, with or without the path "/gdpr".
};

/// Asks the studio's web service. Whatever goes wrong, it answers: then with Unknown.
class VornicGDPRPlatform final : public Core::DataCollection::GDPRPlatformBase {
public:
    using GDPRPlatformBase::GDPRPlatformBase;

    void Initialize() override { InitializeFinished(); }
    void Fetch() override;

private:
    void OnResponse(const engine::Http::Response& response);
    void Complete(const std::string& body);
};

/// Passes on what AppLovin MAX finds out when the ad platform starts it.
class ApplovinMaxGDPRPlatform final : public Core::DataCollection::GDPRPlatformBase {
public:
    ApplovinMaxGDPRPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings);

    void Fetch() override {}

private:
    void OnSdkInitialized(const services::MaxSdk::Configuration& configuration);
};

/// Android has no tracking dialog.
class DeviceATTPlatform final : public Core::DataCollection::ATTPlatformBase {
public:
    using ATTPlatformBase::ATTPlatformBase;
};

}  // namespace Vornic::MarketingSDK::Production::DataCollection
