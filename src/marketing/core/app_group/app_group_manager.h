/*
 * Gives the SDK one shared store of texts behind a replaceable platform. The manager owns the
 * platform and forwards each call to it, keeping no copy of the data, so a read shows what the
 * platform holds at that moment.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "marketing/core/manager_base.h"

namespace Vornic::MarketingSDK::Core::AppGroup {

/// A store of texts that the publisher's applications on one device may share.
class AppGroupPlatformBase {
public:
    // Virtual because the manager deletes the platform through a pointer to this base.
    virtual ~AppGroupPlatformBase() = default;

    virtual void Initialize() {}
    virtual std::vector<std::string> GetKeys() const = 0;
    virtual bool SetValue(const std::string& key, const std::string& value) = 0;
    // The optional lets a platform tell a key without a value from a key with an empty text.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void RemoveAll() = 0;
};

/// The shared store of the settings' platform.
class AppGroupManager : public ManagerBase {
public:
    AppGroupManager(engine::Component& monoHandler, Settings& sdkSettings);

    // This and the calls below do not wait for `Initialize`.
    std::vector<std::string> GetKeys() const { return appGroupPlatform->GetKeys(); }
    bool SetValue(const std::string& key, const std::string& value) { return appGroupPlatform->SetValue(key, value); }
    std::optional<std::string> GetValue(const std::string& key) const { return appGroupPlatform->GetValue(key); }
    void Remove(const std::string& key) { appGroupPlatform->Remove(key); }
    void RemoveAll() { appGroupPlatform->RemoveAll(); }

    void Initialize(bool, bool, engine::DateTime) override { appGroupPlatform->Initialize(); }

private:
    // The store's interface has no consent hook, so there is nothing to pass on.
    void OnDataSharableChanged(bool) override {}

    std::unique_ptr<AppGroupPlatformBase> appGroupPlatform;
};

}  // namespace Vornic::MarketingSDK::Core::AppGroup
