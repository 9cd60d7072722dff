/*
 * Connects Firebase messaging to the notification system. Listening needs two things that may come
 * in either order, a started Firebase and the player's authorization, so OnAuthorized checks for
 * both and is also called when Firebase has started. Once it listens, a token is stored through
 * SetRegistrationToken and a message is written to the log. Topic subscriptions are separate from
 * this and only log how they ended.
 */
#include "marketing/production/firebase/firebase_remote_notification_platform.h"

#include <fmt/format.h>

#include "marketing/production/firebase/firebase_sdk_controller.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::Notification {
namespace {

using Core::SDKLog;
using FirebaseSDK::FirebaseSDKController;
using services::FirebaseSdk;

// Cancellation is checked first, so a cancelled task is not reported as completed for lack of
// errors. A named error is logged as "Error.name: text", one without a name as its text alone.
void LogTaskCompletion(const std::string& operation, const FirebaseSdk::Outcome& outcome) {
    if (outcome.cancelled) return SDKLog::Info(operation + " canceled.");
    if (outcome.errors.empty()) return SDKLog::Info(operation + " completed");
    SDKLog::Error(operation + " encounted an error.");
    for (const auto& [name, text] : outcome.errors) {
        SDKLog::Error(name.empty() ? text : fmt::format("Error.{}: {}", name, text));
    }
}

}  // namespace

FirebaseRemoteNotificationPlatform::FirebaseRemoteNotificationPlatform(engine::Component& monoHandler,
                                                                       Core::Settings& sdkSettings, bool isEnabled)
    : RemoteNotificationPlatformBase(monoHandler, sdkSettings, isEnabled, "Firebase"),
      firebase(services::Get<FirebaseSdk>()) {}

void FirebaseRemoteNotificationPlatform::Initialize(bool dataSharable) {
    SDKLog::Info("Firebase, remote notification starting SDK initialize.");
    FirebaseSDKController::Initialize(dataSharable, this, [this] { FirebaseStarted(); });
}

void FirebaseRemoteNotificationPlatform::FirebaseStarted() {
    // Catches up on an authorization that was given before Firebase was ready. If there is none
    // yet, the call returns without effect and initialization still finishes.
    OnAuthorized();
    InitializeFinished();
    SDKLog::Info("Firebase, remote notification initialized.");
}

void FirebaseRemoteNotificationPlatform::OnAuthorized() {
    // Returns quietly if either condition is missing.
    if (!FirebaseSDKController::IsInitialized() || !IsAuthorized()) return;
    // Old subscriptions are removed first, so a second authorization does not leave two handlers
    // that log each message twice.
    StopListening();
    firebase.onMessageReceived.Subscribe(this, &FirebaseRemoteNotificationPlatform::OnMessageReceived);
    firebase.onTokenReceived.Subscribe(this, &FirebaseRemoteNotificationPlatform::OnTokenReceived);
    // Registration comes after the subscriptions, so a token or message that it brings at once has
    // a receiver.
    firebase.RegisterForMessages();
    SDKLog::Info("Firebase remote notification platform authorized.");
}

void FirebaseRemoteNotificationPlatform::OnUnauthorized() {
    StopListening();
    SDKLog::Info("Firebase remote notification platform unauthorized.");
}

// Removes both handlers of this object. OnAuthorized calls it even on the first run, when nothing
// has been subscribed yet.
void FirebaseRemoteNotificationPlatform::StopListening() {
    firebase.onMessageReceived.Unsubscribe(this);
    firebase.onTokenReceived.Unsubscribe(this);
}

void FirebaseRemoteNotificationPlatform::OnTokenReceived(const std::string& token) {
    SetRegistrationToken(token);
    SDKLog::Info("Firebase, registration token received.");
}

void FirebaseRemoteNotificationPlatform::OnMessageReceived(const FirebaseSdk::Message& message) {
    // A message that carries only data has no notification part and is skipped without a log line.
    if (!message.notification) return;
    // The names are bound by position, so they have to follow the order of the notification's
    // fields.
    const auto& [title, body, channelId] = *message.notification;
    std::string text = fmt::format("Notification\nTitle: {}\nBody: {}\n", title, body);
    if (!channelId.empty()) text += fmt::format("Android channel_id: {}\n", channelId);
    if (!message.from.empty()) text += fmt::format("From: {}\n", message.from);
    if (!message.link.empty()) text += fmt::format("Link: {}\n", message.link);
    text += "Data:\n";
    for (const auto& [key, value] : message.data) text += fmt::format("   {} : {}\n", key, value);
    SDKLog::Info("Firebase remote notification received.\n" + text);
}

void FirebaseRemoteNotificationPlatform::SubscribeNotificationChannels(
    const std::vector<Core::Notification::GameNotificationChannel>& channels) {
    for (const auto& channel : channels) {
        // The callback owns its copy of the operation name and does not refer to this platform, so
        // it can run after the loop has ended. For the channel "news" it logs "SubscribeAsync_news
        // completed".
        firebase.SubscribeToTopic(channel.Id, std::bind_front(LogTaskCompletion, "SubscribeAsync_" + channel.Id));
    }
}

void FirebaseRemoteNotificationPlatform::UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) {
    // Takes bare ids, which have to be the same channel.Id values that were used to subscribe,
    // since those are the topic names.
    for (const std::string& id : channelIds) {
        firebase.UnsubscribeFromTopic(id, std::bind_front(LogTaskCompletion, "UnsubscribeAsync_" + id));
    }
}

}  // namespace Vornic::MarketingSDK::Production::Notification
