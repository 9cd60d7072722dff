/*
 * Gives a platform choice two shapes: an interface that code implements, and a struct of names
 * built from it. The struct's constructor reads each getter into the matching field, so a new
 * service needs a getter, a field, an initializer and an entry in Describe.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/describe/forward.h"

namespace Vornic::MarketingSDK::Core::Utilities {

/// A choice of one platform for each service, by full type name.
class ISDKPlatformSetBase {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~ISDKPlatformSetBase() = default;

    virtual std::string GetAdsPlatformTypeName() const = 0;
    // The exception among the services: analytics may name several platforms at once, or none.
    virtual std::vector<std::string> GetAnalyticsPlatformTypeNames() const = 0;
    virtual std::string GetAppTrackingPlatformTypeName() const = 0;
    virtual std::string GetRemoteConfigPlatformTypeName() const = 0;
    virtual std::string GetGDPRPlatformTypeName() const = 0;
    virtual std::string GetATTPlatformTypeName() const = 0;
    virtual std::string GetAppGroupPlatformTypeName() const = 0;
    virtual std::string GetLocalNotificationPlatformTypeName() const = 0;
    virtual std::string GetRemoteNotificationPlatformTypeName() const = 0;
};

/// Such a choice as the settings asset holds it.
struct SDKPlatformSetObject {
    static void Describe(engine::Fields<SDKPlatformSetObject>& fields);

    // With this constructor declared there is no default one, so a new object has to start from a
    // set.
    explicit SDKPlatformSetObject(const ISDKPlatformSetBase& set);

    std::string AdPlatformTypeName;
    // A list in spite of its singular name, to match the getter.
    std::vector<std::string> AnalyticsPlatformTypeName;
    std::string AppTrackingPlatformTypeName;
    std::string RemoteConfigPlatformTypeName;
    std::string GDPRPlatformTypeName;
    std::string ATTPlatformTypeName;
    std::string AppGroupPlatformTypeName;
    std::string LocalNotificationPlatformTypeName;
    std::string RemoteNotificationPlatformTypeName;
};

}  // namespace Vornic::MarketingSDK::Core::Utilities
