#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "marketing/core/sdk_log.h"

namespace Vornic::MarketingSDK::Core {

struct Settings;

enum class ManagerInitializeTime { SDKInitialize, InternetConnected, ConsentResult };

/// One kind of service as the facade sees it: when to start it, and what to tell it afterwards.
class ManagerBase : public engine::Tracked {
public:
    const ManagerInitializeTime InitializeTime;
    const float InitializeDelay;  ///< Seconds when positive, frames when negative.
    engine::Event<const std::string&> OnShowUserMessage;

    virtual void Initialize(bool dataSharable, bool isFirstSession, engine::DateTime firstSessionTime) = 0;
    virtual void PauseChanged(bool /*pause*/) {}
    virtual void FocusChanged(bool /*hasFocus*/) {}
    virtual void DrawInterface() {}
    virtual void Teardown() {}

    bool DataSharable() const { return isDataSharable; }
    void DataSharableChanged(bool dataSharable) {
        isDataSharable = dataSharable;
        OnDataSharableChanged(dataSharable);
    }

protected:
    static constexpr float kOneFrame = -1;

    ManagerBase(engine::Component& monoHandler, Settings& sdkSettings, ManagerInitializeTime time, float delay = 0)
        : InitializeTime(time), InitializeDelay(delay), MonoHandler(monoHandler), settings(sdkSettings) {}

    virtual void OnDataSharableChanged(bool dataSharable) = 0;
    virtual void ShowUserMessage(const std::string& message) { OnShowUserMessage.Raise(message); }

    engine::Component& MonoHandler;  ///< The facade, which runs the manager's routines.
    Settings& settings;

private:
    bool isDataSharable = false;
};

}  // namespace Vornic::MarketingSDK::Core
