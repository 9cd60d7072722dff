#include "services/register_types.h"

#include "services/local/local_analytics.h"
#include "services/local/local_firebase.h"
#include "services/local/local_max.h"
#include "services/local/local_notification_center.h"
#include "services/sdk/binding.h"

namespace services {

void RegisterTypes(engine::Registry& registry) {
    registry.Add<LocalServices>();
    Bind<AppsflyerSdk, LocalAppsflyer>(registry);
    Bind<FacebookSdk, LocalFacebook>(registry);
    Bind<FirebaseSdk, LocalFirebase>(registry);
    Bind<GameAnalyticsSdk, LocalGameAnalytics>(registry);
    Bind<MaxSdk, LocalMax>(registry);
    Bind<NotificationCenter, LocalNotificationCenter>(registry);
}

}  // namespace services
