/*
 * Declares three analytics services that share the StandIn base, whose name argument tells their
 * records apart. Most calls end in Record at once and change no state. The exceptions are the
 * Facebook start, which flips a flag that can be queried, and the AppsFlyer conversion data, which
 * is sent to a stored listener.
 */
#pragma once

#include "services/local/stand_in.h"
#include "services/sdk/appsflyer_sdk.h"
#include "services/sdk/facebook_sdk.h"
#include "services/sdk/game_analytics_sdk.h"

// The stand-ins that mostly listen.
namespace services {

class LocalFacebook final : public FacebookSdk, public StandIn {
public:
    LocalFacebook() : StandIn("Facebook") {}

    void Start(const std::string& appId, std::function<void()> done) override;
    // False until the callback queued by Start has run, and still false after it when the start is
    // set to fail.
    bool HasStarted() const override { return hasStarted; }
    void ActivateApp() override { Record("ActivateApp"); }
    void SetAutomaticEvents(bool on) override { Record("SetAutomaticEvents {}", on); }
    void SetAdvertiserIdCollection(bool on) override { Record("SetAdvertiserIdCollection {}", on); }
    void LogEvent(const std::string& name, std::optional<float> valueToSum, const EventParameters& parameters) override;

private:
    bool hasStarted = false;
};

class LocalGameAnalytics final : public GameAnalyticsSdk, public StandIn {
public:
    LocalGameAnalytics() : StandIn("GameAnalytics") {}

    void AttachTo(engine::Object&) override { Record("AttachTo"); }
    void SetEventSubmission(bool on) override { Record("SetEventSubmission {}", on); }
    // A constant answer, so callers take their Android path on every host.
    bool ListsAndroid() const override { return true; }
    // The quotes keep an empty build name visible in the record.
    void SetAndroidBuild(const std::string& build) override { Record("SetAndroidBuild '{}'", build); }
    void TakeBuildFromApp(bool on) override { Record("TakeBuildFromApp {}", on); }
    // Neither argument reaches the record.
    void Start(const std::string&, const std::string&) override { Record("Start"); }
    void SetCustomId(const std::string& userId) override { Record("SetCustomId {}", userId); }
    void DesignEvent(const std::string& id, std::optional<float> value, const EventParameters& fields) override;
    void ProgressionEvent(Progression status, const std::string& progression) override;
    void AdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement,
                 std::optional<AdError> noAdReason) override;
};

class LocalAppsflyer final : public AppsflyerSdk, public StandIn {
public:
    LocalAppsflyer() : StandIn("AppsFlyer") {}

    // Stores the listener without calling it; the first answer follows Start or
    // RequestConversionData. A second call replaces the listener, even for answers already queued,
    // since the member is read only on delivery.
    void Initialize(const std::string& devKey, const std::string& appId, engine::Ref<Listener> newListener) override;
    void SetDebug(bool on) override { Record("SetDebug {}", on); }
    void Start() override;
    // Hands InstallId a key of its own, different from the one used for the Firebase installation.
    std::string AppsflyerId() const override { return InstallId("LocalServices_AppsflyerId"); }
    void RequestConversionData() override;
    void AnonymizeUser(bool on) override { Record("AnonymizeUser {}", on); }
    void SetCustomerUserId(const std::string& userId) override { Record("SetCustomerUserId {}", userId); }
    void SendEvent(const std::string& name, const Values& values) override;

private:
    // Shared by Start and RequestConversionData, so each of those calls brings one success or one
    // failure while a listener is set.
    void DeliverConversionData();

    // Checked on each delivery; when it is null the answer is dropped.
    engine::Ref<Listener> listener;
};

}  // namespace services
