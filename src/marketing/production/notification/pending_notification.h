#pragma once

#include <filesystem>
#include <vector>

#include "services/sdk/notification_center.h"

namespace Vornic::MarketingSDK::Production::Notification {

/// The notification centre's record, with what the quiet hours need to know of it.
struct AndroidGameNotification : services::NotificationCenter::Notification {
    int Priority = 0;
    bool Delayed = false;    ///< It was moved out of the quiet hours.
    bool Scheduled = false;  ///< It was handed to the notification centre.
};

/// One that has not been delivered yet.
struct PendingNotification {
    AndroidGameNotification notification;
    bool Reschedule = false;  ///< It is sent again after the player's return has cleared the centre.
};

/// The file that keeps notifications while the application is away. Failures are logged.
class DefaultSerializer {
public:
    static constexpr std::uint8_t Version = 2;

    explicit DefaultSerializer(std::filesystem::path file) : filename(std::move(file)) {}

    /// False when the file could not be replaced.
    bool Serialize(const std::vector<AndroidGameNotification>& notifications) const;
    /// A missing or damaged file gives none.
    std::vector<AndroidGameNotification> Deserialize() const;

private:
    std::filesystem::path filename;
};

}  // namespace Vornic::MarketingSDK::Production::Notification
