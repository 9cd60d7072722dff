#pragma once

#include <functional>
#include <optional>

#include "services/sdk/event_parameters.h"

namespace services {

/// Facebook's app events.
class FacebookSdk {
public:
    virtual ~FacebookSdk() = default;

    /// `done` comes whether or not the start has worked.
    virtual void Start(const std::string& appId, std::function<void()> done) = 0;
    virtual bool HasStarted() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutomaticEvents(bool on) = 0;
    virtual void SetAdvertiserIdCollection(bool on) = 0;
    /// No two parameters have the same name.
    virtual void LogEvent(const std::string& name, std::optional<float> valueToSum, const EventParameters&) = 0;
};

}  // namespace services
