#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/time/date_time.h"

namespace services {

/// The phone's notification centre.
class NotificationCenter {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 0;
        int lockScreenVisibility = 0;
        bool showsBadge = false, showsLights = false, vibrates = false, bypassesDoNotDisturb = false;
        std::vector<std::int64_t> vibrationPattern;
    };
    struct Notification {
        std::optional<int> id;
        std::string channelId;
        std::string title, body, data;
        std::string smallIcon, largeIcon;
        std::optional<int> badgeNumber;
        bool autoCancel = false;
        engine::DateTime fireTime;  ///< Local.
    };

    virtual ~NotificationCenter() = default;

    /// One has fallen due while the application runs.
    engine::Event<const Notification&> onReceived;

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void DeleteChannel(const std::string& channelId) = 0;
    /// Gives its id: a new one, unless it has its own.
    virtual int Schedule(Notification notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissDisplayed(int id) = 0;
    virtual void DismissAllDisplayed() = 0;
    virtual void OpenSettings() = 0;
    /// The one whose tap opened the application.
    virtual std::optional<Notification> OpeningNotification() const = 0;
};

}  // namespace services
