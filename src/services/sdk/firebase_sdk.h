#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/describe/enum.h"
#include "engine/time/date_time.h"
#include "services/sdk/event_parameters.h"

namespace services {

/// Firebase's analytics, installations, remote values and push messages.
class FirebaseSdk {
public:
    ENGINE_MEMBER_ENUM(DependencyStatus, Available, Unavailable);
    enum class FetchStatus { Success, Throttled, Failed, Pending };

    /// How a request ended. It has worked when it was not cancelled and has no errors.
    struct Outcome {
        struct Error {
            std::string name;  ///< Empty unless the error is Firebase's own.
            std::string text;
        };
        bool cancelled = false;
        std::vector<Error> errors;
    };
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        engine::DateTime fetchTime;
        engine::DateTime throttledUntil;
    };
    struct Message {
        struct Notification {
            std::string title, body, channelId;
        };
        std::optional<Notification> notification;
        std::string from, link;
        std::map<std::string, std::string> data;
    };
    using OnOutcome = std::function<void(const Outcome&)>;
    using OnText = std::function<void(const std::string&)>;

    virtual ~FirebaseSdk() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void GetInstallationId(OnText done) = 0;
    virtual void GetInstallationToken(OnText done) = 0;

    virtual void SetAnalyticsCollection(bool on) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

    virtual void SetRemoteDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
    /// Always from the server. What it brings counts once it is activated.
    virtual void FetchRemoteValues(OnOutcome done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void ActivateRemoteValues(std::function<void()> done) = 0;
    /// The value activated last, in this run or an earlier one, or else the default.
    virtual std::optional<std::string> RemoteValue(const std::string& key) const = 0;

    engine::Event<const std::string&> onTokenReceived;
    engine::Event<const Message&> onMessageReceived;
    virtual void RegisterForMessages() = 0;
    virtual void SubscribeToTopic(const std::string& topic, OnOutcome done) = 0;
    virtual void UnsubscribeFromTopic(const std::string& topic, OnOutcome done) = 0;
};

}  // namespace services
