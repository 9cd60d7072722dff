#pragma once

#include "engine/describe/type_info.h"
#include "marketing/core/analytics/analytics_platform_base.h"
#include "marketing/core/app_group/app_group_manager.h"
#include "marketing/core/app_tracking/app_tracking_platform_base.h"
#include "marketing/core/data_collection/consent_platforms.h"
#include "marketing/core/notification/notification_platforms.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "marketing/core/settings.h"

// The do-nothing platforms, with which the layer runs without any outside service.
namespace Vornic::MarketingSDK::Dummy {

// The one id passed to the base classes of the ad, analytics and notification platforms.
inline constexpr const char* kPlatformID = "Dummy";

namespace Ads {

/// Every ad is ready and ends at once, with its reward; or, when the settings say so, shows a placeholder.
class DummyAdPlatform final : public Core::Ads::AdPlatformBase {
public:
    DummyAdPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
        : AdPlatformBase(monoHandler, sdkSettings, kPlatformID) {}

    void Initialize(bool dataSharable) override;
    // There is nothing to fetch, and ShowBanner does not depend on an earlier load.
    void LoadBanner() override {}
    void ShowBanner() override;
    void HideBanner() override;
    // Comes from the base class by device size and is separate from the height ShowBanner gives
    // the placeholder view.
    float GetBannerHeight() const override { return BannerHeightOn(IsTablet()); }
    void LoadInterstitial() override;
    // True even before LoadInterstitial has been called, so showing needs no load first. The
    // rewarded ad works the same way.
    bool IsInterstitialAvailable() const override { return true; }
    void ShowInterstitial() override;
    void LoadRewarded() override;
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewarded() override;

private:
    // The three views are created in Initialize. Each stays empty if placeholders are off or its
    // prefab is not set, and the code tests for that before use.
    engine::Ref<Core::UI::DummyBannerAd> dummyBannerAd;
    engine::Ref<Core::UI::DummyInterstitialAd> dummyInterstitialAd;
    engine::Ref<Core::UI::DummyRewardedAd> dummyRewardedAd;
};

}  // namespace Ads

namespace Analytics {

// Adds nothing but the report that it is ready; the rest is the base class's own behaviour.
class DummyAnalyticsPlatform final : public Core::Analytics::AnalyticsPlatformBase {
public:
    DummyAnalyticsPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings)
        : AnalyticsPlatformBase(monoHandler, sdkSettings, kPlatformID) {}

    void Initialize(bool) override { InitializeFinished(); }
};

}  // namespace Analytics

namespace AppTracking {

// Takes over the empty defaults of its base: the user id is empty, there is no conversion data,
// and tracked events go nowhere.
class DummyAppTrackingPlatform final : public Core::AppTracking::AppTrackingPlatformBase {
public:
    using AppTrackingPlatformBase::AppTrackingPlatformBase;
};

}  // namespace AppTracking

namespace RemoteConfig {

class DummyRemoteConfigPlatform final : public Core::RemoteConfig::RemoteConfigPlatformBase {
public:
    using RemoteConfigPlatformBase::RemoteConfigPlatformBase;

    // Reports ready first and fetched second, both within the call. Code that waits for the fetch
    // can go on without a network.
    void Initialize(bool) override {
        InitializeFinished();
        RemoteFetched();
    }
};

}  // namespace RemoteConfig

namespace DataCollection {

// Keeps the consent flow moving where no service can tell the player's country.
class DummyGDPRPlatform final : public Core::DataCollection::GDPRPlatformBase {
public:
    using GDPRPlatformBase::GDPRPlatformBase;

    // Answers inside the call, so the consent manager's wait ends without a frame passing. Unknown
    // does not count as GDPR applying, so data stays sharable, and the consent question stays open
    // for the next start.
    void Fetch() override {
        SendGdprComplianceResult(Core::DataCollection::GDPRComplianceResult::Unknown, kUnknownCountry);
    }
};

// Inherits the status NotAvailable, so the consent manager finds that no tracking permission has
// to be asked for.
class DummyATTPlatform final : public Core::DataCollection::ATTPlatformBase {
public:
    using ATTPlatformBase::ATTPlatformBase;
};

}  // namespace DataCollection

namespace AppGroup {

/// Keeps each value as a preference of its own name, and the list of the names as one more.
class DummyAppGroupPlatform final : public Core::AppGroup::AppGroupPlatformBase {
public:
    // Ignores the settings and needs no component, because it works directly on the preferences
    // and runs no routines.
    explicit DummyAppGroupPlatform(Core::Settings&) {}

    std::vector<std::string> GetKeys() const override;
    // An addition of this class, not an override. The other methods use it to tell their own keys
    // from foreign preferences.
    bool HasKey(const std::string& key) const;
    // Returns true in every case.
    bool SetValue(const std::string& key, const std::string& value) override;
    std::optional<std::string> GetValue(const std::string& key) const override;
    void Remove(const std::string& key) override;
    void RemoveAll() override;
};

}  // namespace AppGroup

namespace Notification {

/// Logs what it is asked to do.
class DummyLocalNotificationPlatform final : public Core::Notification::LocalNotificationPlatformBase {
public:
    DummyLocalNotificationPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings, bool isEnabled)
        : LocalNotificationPlatformBase(monoHandler, sdkSettings, isEnabled, kPlatformID) {}

    void Initialize(bool) override { InitializeFinished(); }
    // Grants permission within the call, so whatever the callback uses must be set up beforehand.
    // The status getter below agrees with this answer.
    void RequestPermission(PermissionCallback answered) override { answered({.IsFinished = true, .Granted = true}); }
    Core::Notification::PermissionStatus GetPermissionStatus() const override {
        return Core::Notification::PermissionStatus::Authorized;
    }
    // No notification is ever delivered here, so none can have opened the app.
    std::optional<std::string> GetOpenedNotificationData() const override { return std::nullopt; }

    void SubscribeNotificationChannels(
        const std::vector<Core::Notification::GameNotificationChannel>& channels) override;
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override;
    // The request itself is ignored, the delivery time is logged, and the id returned is
    // kNoNotification.
    int SendNotification(const Core::Notification::NotificationRequest&, engine::DateTime deliveryTime) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    void DismissNotification(int id) override;
    void DismissAllNotifications() override;
    void OpenNotificationSettings() override;
};

// Has no messages to receive, so it only reports that it is ready.
class DummyRemoteNotificationPlatform final : public Core::Notification::RemoteNotificationPlatformBase {
public:
    DummyRemoteNotificationPlatform(engine::Component& monoHandler, Core::Settings& sdkSettings, bool isEnabled)
        : RemoteNotificationPlatformBase(monoHandler, sdkSettings, isEnabled, kPlatformID) {}

    void Initialize(bool) override { InitializeFinished(); }
};

}  // namespace Notification

namespace Utilities {

/// The names of the platforms above.
class DummySDKPlatformSet final : public Core::Utilities::ISDKPlatformSetBase {
public:
    std::string GetAdsPlatformTypeName() const override { return NameOf<Ads::DummyAdPlatform>(); }
    // A list, unlike the other getters, since several analytics services can run side by side.
    std::vector<std::string> GetAnalyticsPlatformTypeNames() const override {
        return {NameOf<Analytics::DummyAnalyticsPlatform>()};
    }
    std::string GetAppTrackingPlatformTypeName() const override {
        return NameOf<AppTracking::DummyAppTrackingPlatform>();
    }
    std::string GetRemoteConfigPlatformTypeName() const override {
        return NameOf<RemoteConfig::DummyRemoteConfigPlatform>();
    }
    std::string GetGDPRPlatformTypeName() const override { return NameOf<DataCollection::DummyGDPRPlatform>(); }
    std::string GetATTPlatformTypeName() const override { return NameOf<DataCollection::DummyATTPlatform>(); }
    std::string GetAppGroupPlatformTypeName() const override { return NameOf<AppGroup::DummyAppGroupPlatform>(); }
    std::string GetLocalNotificationPlatformTypeName() const override {
        return NameOf<Notification::DummyLocalNotificationPlatform>();
    }
    std::string GetRemoteNotificationPlatformTypeName() const override {
        return NameOf<Notification::DummyRemoteNotificationPlatform>();
    }

private:
    // Takes the text from the type itself, so a class that is renamed or moved to another
    // namespace needs no change here. A name that was saved earlier as text would no longer match,
    // though.
    template <class Platform>
    static std::string NameOf() {
        return engine::DottedName(typeid(Platform));
    }
};

}  // namespace Utilities

}  // namespace Vornic::MarketingSDK::Dummy
