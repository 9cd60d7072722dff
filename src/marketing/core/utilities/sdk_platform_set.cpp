/*
 * Turns a platform set, which answers through virtual calls, into plain fields that the engine can
 * be told about.
 */
#include "marketing/core/utilities/sdk_platform_set.h"

#include "engine/describe/fields.h"

namespace Vornic::MarketingSDK::Core::Utilities {

// A field added to the struct has to be named here as well, or the engine is not told of it.
void SDKPlatformSetObject::Describe(engine::Fields<SDKPlatformSetObject>& fields) {
    ENGINE_FIELDS(fields, AdPlatformTypeName, AnalyticsPlatformTypeName, AppTrackingPlatformTypeName,
                  RemoteConfigPlatformTypeName, GDPRPlatformTypeName, ATTPlatformTypeName, AppGroupPlatformTypeName,
                  LocalNotificationPlatformTypeName, RemoteNotificationPlatformTypeName);
}

// Asks the set for each name once and keeps the answers, not the set. The set may be destroyed
// afterwards, and a later change in what it answers does not show here.
SDKPlatformSetObject::SDKPlatformSetObject(const ISDKPlatformSetBase& set)
    : AdPlatformTypeName(set.GetAdsPlatformTypeName()),
      AnalyticsPlatformTypeName(set.GetAnalyticsPlatformTypeNames()),
      AppTrackingPlatformTypeName(set.GetAppTrackingPlatformTypeName()),
      RemoteConfigPlatformTypeName(set.GetRemoteConfigPlatformTypeName()),
      GDPRPlatformTypeName(set.GetGDPRPlatformTypeName()),
      ATTPlatformTypeName(set.GetATTPlatformTypeName()),
      AppGroupPlatformTypeName(set.GetAppGroupPlatformTypeName()),
      LocalNotificationPlatformTypeName(set.GetLocalNotificationPlatformTypeName()),
      RemoteNotificationPlatformTypeName(set.GetRemoteNotificationPlatformTypeName()) {}

}  // namespace Vornic::MarketingSDK::Core::Utilities
