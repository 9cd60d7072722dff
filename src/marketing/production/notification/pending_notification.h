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

/// Keeps notifications while the application is away.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    /// False when they could not be kept.
    virtual bool Serialize(const std::vector<AndroidGameNotification>& notifications) const = 0;
    virtual std::vector<AndroidGameNotification> Deserialize() const = 0;
};

/// Keeps them in one file. Failures are logged.
class DefaultSerializer final : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 2;

    explicit DefaultSerializer(std::filesystem::path file) : filename(std::move(file)) {}

    bool Serialize(const std::vector<AndroidGameNotification>& notifications) const override;
    /// A missing or damaged file gives none. A damaged one is set aside as NAME.damaged.
    std::vector<AndroidGameNotification> Deserialize() const override;

private:
    static std::vector<AndroidGameNotification> Read(std::string_view bytes);
    void SetAside(std::string_view damage) const;

    std::filesystem::path filename;
};

}  // namespace Vornic::MarketingSDK::Production::Notification
