#pragma once

#include <string>

#include "engine/scene/component.h"
#include "marketing/core/sdk_log.h"

namespace Vornic::MarketingSDK::Core {

struct Settings;

/// What the platforms of every service share. A platform is the one class that talks to an outside service.
class PlatformBase : public engine::Tracked {
public:
    PlatformBase(engine::Component& monoHandler, Settings& sdkSettings, std::string id = "")
        : MonoHandler(monoHandler), settings(sdkSettings), platformID(std::move(id)) {}

    engine::Event<> OnInitializeFinished;

    const std::string& PlatformID() const { return platformID; }
    void SetPlatformID(std::string id) { platformID = std::move(id); }
    bool IsInitialized() const { return isInitialized; }

protected:
    void InitializeFinished() {
        isInitialized = true;
        OnInitializeFinished.Raise();
    }

    engine::Component& MonoHandler;  ///< The facade, which runs the platform's routines.
    Settings& settings;

private:
    std::string platformID;
    bool isInitialized = false;
};

}  // namespace Vornic::MarketingSDK::Core
