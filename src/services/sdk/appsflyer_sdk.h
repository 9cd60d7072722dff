#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace services {

/// AppsFlyer's install attribution.
class AppsflyerSdk {
public:
    /// The data are JSON objects.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onConversionDataSuccess(const std::string& data) = 0;
        virtual void onConversionDataFail(const std::string& error) = 0;
        virtual void onAppOpenAttribution(const std::string& data) = 0;
        virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    };
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~AppsflyerSdk() = default;

    virtual void Initialize(const std::string& devKey, const std::string& appId, engine::Ref<Listener> listener) = 0;
    virtual void SetDebug(bool on) = 0;
    virtual void Start() = 0;
    virtual std::string AppsflyerId() const = 0;
    /// The listener hears the answer.
    virtual void RequestConversionData() = 0;
    virtual void AnonymizeUser(bool on) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace services
