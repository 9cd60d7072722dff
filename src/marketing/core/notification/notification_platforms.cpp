/*
 * Records the push permission before calling the matching hook, so that an override already sees
 * the new IsAuthorized().
 */
#include "marketing/core/notification/notification_platforms.h"

namespace Vornic::MarketingSDK::Core::Notification {

void RemoteNotificationPlatformBase::Authorized() {
    isAuthorized = true;
    OnAuthorized();
}

void RemoteNotificationPlatformBase::Unauthorized() {
    isAuthorized = false;
    OnUnauthorized();
}

}  // namespace Vornic::MarketingSDK::Core::Notification
