/*
 * Forwards marketing events to the analytics client as session, consent, user data and A/B test
 * calls, and sends the game's own level and house events. The constructor only waits for the
 * marketing managers to be created; the handler for that moment then subscribes to each of them.
 * Initialize is a separate path: once the client reports back, it listens for new sessions and
 * sends the one-time sign-up. A session event therefore has two triggers, the end of remote config
 * loading and a new client session.
 */
#include "game/analytics/quenfel_adapter.h"

#include "analytics/core/extensions.h"
#include "engine/storage/preferences.h"
#include "game/analytics/game_records.h"
#include "marketing/core/analytics/analytics_manager.h"
#include "marketing/core/app_tracking/app_tracking_manager.h"
#include "marketing/core/data_collection/data_collection_manager.h"
#include "marketing/core/marketing_sdk.h"
#include "marketing/core/notification/notification_manager.h"
#include "marketing/core/remote_config/remote_config_manager.h"
#include "marketing/core/utilities/generic_utilities.h"

namespace {

using namespace Vornic::Quenfel::Events;
using marketing::MarketingSDK;
using Vornic::Quenfel::ABRemoteConfigs;
using Vornic::Quenfel::Core::ConsentResult;
using Vornic::Quenfel::Core::GameScreen;
using Vornic::Quenfel::Core::Quenfel;

// Missing settings count as not hyper-casual, so callers that check this send nothing in that
// case.
bool IsHyperCasual() {
    return MarketingSDK::Settings() && MarketingSDK::Settings()->gameType == marketing::GameType::HyperCasual;
}

// Only the name is lowered, so the word must already be lower case: "adjust" is found in
// "AdjustTracker", but "Adjust" would never match.
bool Mentions(std::string_view name, std::string_view lowerCaseWord) {
    return Vornic::Quenfel::Core::Extensions::ToLower(name).find(lowerCaseWord) != std::string::npos;
}

std::string_view Answer(bool accepted) {
    return engine::NameOf(accepted ? ConsentResult::accept : ConsentResult::reject);
}

Data::AttributionInfo Attribution() {
    const bool isAdjust = Mentions(MarketingSDK::Settings()->AppTrackingPlatformTypeName, "adjust");
    // Any name without "adjust" in it, an empty one included, is reported as Appsflyer.
    const AppTrackingPlatform platform = isAdjust ? AppTrackingPlatform::Adjust : AppTrackingPlatform::Appsflyer;
    if (const auto data = MarketingSDK::AppTracking()->AppTrackingConversionData()) {
        return {platform,        data->Id,     data->NetworkName, data->CampaignName,
                data->AdSetName, data->AdName, data->IsOrganic};
    }
    // Without conversion data the install is reported as organic, with the tracking user id and
    // empty campaign names.
    return {platform, MarketingSDK::AppTracking()->AppTrackingUserId(), "", "", "", "", true};
}

std::string FirebaseInstallationId() {
    // The first platform whose id mentions firebase wins; if there is none, the result is an empty
    // string.
    for (const auto& [platformId, userId] : MarketingSDK::Analytics()->GetUserIdsEachPlatform()) {
        if (Mentions(platformId, "firebase")) return userId;
    }
    return "";
}

}  // namespace

QuenfelAdapter::QuenfelAdapter() {
    MarketingSDK::OnManagersCreated->Subscribe(this, &QuenfelAdapter::MarketingSDK_OnManagersCreated);
}

// The managers are dereferenced here, so these subscriptions have to wait for OnManagersCreated
// and cannot move into the constructor.
void QuenfelAdapter::MarketingSDK_OnManagersCreated() {
    auto& consent = *MarketingSDK::DataCollectionManager();
    MarketingSDK::RemoteConfig()->OnLoadingCompleted.Subscribe(this, &QuenfelAdapter::RemoteConfig_OnLoadingCompleted);
    consent.OnATTDialogResult.Subscribe(this, &QuenfelAdapter::DataCollectionManager_OnATTDialogResult);
    consent.OnConsentStatusChanged.Subscribe(this, &QuenfelAdapter::DataCollectionManager_OnGDPRConsentStatusChanged);
    MarketingSDK::NotificationManager()->OnPermissionChanged.Subscribe(
        this, &QuenfelAdapter::NotificationManager_OnPermissionChanged);
    MarketingSDK::Analytics()->OnLevelUpdated.Subscribe(this, &QuenfelAdapter::Analytics_OnLevelUpdated);
    MarketingSDK::Analytics()->OnABTestDataUpdated.Subscribe(this, &QuenfelAdapter::Analytics_OnABTestDataUpdated);
}

void QuenfelAdapter::Initialize() {
    // Both steps run inside the callback, after the client's start, and do so whichever result it
    // reports.
    Quenfel::Initialize([this](bool /*success*/) {
        Quenfel::OnNewSession->Subscribe(this, &QuenfelAdapter::Quenfel_OnNewSession);
        SendSignUpEvent(false, "");
    });
}

bool QuenfelAdapter::IsSignedUp() {
    return engine::Preferences::GetInt(SignUpPrefKey) == 1;
}

void QuenfelAdapter::SetIsSignedUp(bool isSignedUp) {
    engine::Preferences::SetInt(SignUpPrefKey, isSignedUp ? 1 : 0);
}

bool QuenfelAdapter::IsGdprCountry() {
    // Every result other than Applies counts as outside the GDPR.
    return MarketingSDK::DataCollectionManager()->GDPRComplianceResult() ==
           marketing::DataCollection::GDPRComplianceResult::Applies;
}

bool QuenfelAdapter::IsDataSharable() {
    return MarketingSDK::DataCollectionManager()->IsDataSharable();
}

void QuenfelAdapter::SendSignUpEvent(bool isReferred, const std::string& referenceToken) {
    if (IsSignedUp()) return;
    Quenfel::SendSignUpEvent(isReferred, referenceToken);
    // The flag is stored after the send, so a send that throws leaves it unset and the next
    // Initialize tries again.
    SetIsSignedUp(true);
}

void QuenfelAdapter::RemoteConfig_OnLoadingCompleted() {
    SetABDataFromRemote();
    SendSessionEvent();
}

void QuenfelAdapter::SetABDataFromRemote() {
    using marketing::Utilities::GenericUtilities::GetStaticFieldWithReflection;
    // Numbers start at 1 and include kCount: with a count of 3 the fields read are ABTestConfig1
    // to ABTestConfig3, so the members of ABRemoteConfigs must keep that naming.
    for (int number = 1; number <= ABRemoteConfigs::kCount; ++number) {
        const std::string field = fmt::format("ABTestConfig{0}", number);
        const auto text = GetStaticFieldWithReflection<std::string>(engine::TypeOf<ABRemoteConfigs>(), field, "");
        if (text.empty()) continue;
        // The try block sits inside the loop, so one malformed text is logged and skipped while
        // the later configs are still applied.
        try {
            Quenfel::AddOrUpdateABTestData(Data::ABTestData::FromJson(text));
        } catch (const std::exception&) {
            engine::Log::Error("Given ABTestConfig json is not valid. Please check your configuration! -> {}-{}", field,
                               text);
        }
    }
}

void QuenfelAdapter::SendSessionEvent() {
    // A new client session can be raised independently of the marketing layer, so its instance is
    // checked before any manager is used.
    if (!MarketingSDK::Instance()) return;
    const auto& notifications = *MarketingSDK::NotificationManager();
    // A player without a username is reported under the user id.
    const std::string username = Quenfel::Username().empty() ? Quenfel::UserId() : Quenfel::Username();
    Quenfel::SendSessionEvent(GetIdentifications(), notifications.IsAppOpenedUsingNotification(),
                              notifications.GetOpenedNotificationData().value_or(""), IsGdprCountry(), IsDataSharable(),
                              MarketingSDK::DataCollectionManager()->CountryCode(), username, "");
}

Data::Identifications QuenfelAdapter::GetIdentifications() {
    const bool isIronSource = Mentions(MarketingSDK::Settings()->AdPlatformTypeName, "ironsource");
    // As with attribution, there is a fallback: every ad platform name without "ironsource" is
    // reported as ApplovinMax.
    const Data::MediationInfo mediation{
        isIronSource ? AdMediationPlatform::IronSource : AdMediationPlatform::ApplovinMax, Quenfel::UserId()};
    return {Attribution(), "", "", mediation, FirebaseInstallationId(), std::nullopt};
}

void QuenfelAdapter::Analytics_OnLevelUpdated(int level) {
    if (IsHyperCasual()) SetHyperCasualUserData(level);
}

// Puts the same level into the full and the lite user data. The game type is not checked here but
// in Analytics_OnLevelUpdated, so direct callers decide that themselves.
void QuenfelAdapter::SetHyperCasualUserData(std::int64_t level) {
    Quenfel::SetUserData(std::make_shared<Data::HyperCasualUserData>(level),
                         std::make_shared<Data::HyperCasualLiteUserData>(level));
}

void QuenfelAdapter::SendLevelEvent(int levelProgressIndex, marketing::Analytics::LevelStatus status,
                                    const std::string& levelId, std::optional<float> time) {
    // Indexed by the numeric value of LevelStatus, so the order must follow that enum: 0 gives
    // Fail, 1 Finish, 2 Start and 3 Skip.
    constexpr ProgressType kProgressOfStatus[] = {ProgressType::Fail, ProgressType::Finish, ProgressType::Start,
                                                  ProgressType::Skip};
    if (!IsHyperCasual()) return;
    const auto index = static_cast<std::size_t>(status);
    // A negative status turns into a huge index in the cast, so this one check covers both ends.
    // In other game types the return above comes first and nothing is thrown.
    if (index >= std::size(kProgressOfStatus)) throw std::out_of_range("status");
    const std::int64_t level = levelProgressIndex;
    // An index of 5 is sent as the pair 4 and 5. The subtraction is done in 64 bits, so even the
    // smallest int cannot overflow.
    Quenfel::SendEvent(HyperCasualLevelData(level - 1, level, kProgressOfStatus[index], levelId, time, "experience"));
}

// Unlike SendLevelEvent, this is sent for every game type.
void QuenfelAdapter::SentHouseCompleteEvent(int progressIndex, int houseId) {
    Quenfel::SendEvent(PelloryLogData("house_complete", PelloryHouseCompleteData(progressIndex, houseId)));
}

// Shared by the three consent handlers. The GDPR and sharing flags are read at the time of
// sending, and the screen is always sign_up.
void QuenfelAdapter::SendConsentEvent(std::string_view action, std::string_view type) {
    Quenfel::SendConsentEvent(IsGdprCountry(), IsDataSharable(), std::string(action), std::string(type),
                              std::string(engine::NameOf(GameScreen::sign_up)));
}

// Only Authorized counts as accept; every other status is sent as reject.
void QuenfelAdapter::NotificationManager_OnPermissionChanged(marketing::Notification::PermissionStatus status) {
    if (IsHyperCasual())
        SendConsentEvent(Answer(status == marketing::Notification::PermissionStatus::Authorized), "notification");
}

// Sends the name of the status itself instead of accept or reject, and does so for every game
// type.
void QuenfelAdapter::DataCollectionManager_OnATTDialogResult(marketing::DataCollection::ATTStatus status) {
    SendConsentEvent(engine::NameOf(status), "att_status");
}

// The reverse of the notification rule: only Rejected is sent as reject, and every other status as
// accept.
void QuenfelAdapter::DataCollectionManager_OnGDPRConsentStatusChanged(marketing::DataCollection::ConsentStatus status) {
    SendConsentEvent(Answer(status != marketing::DataCollection::ConsentStatus::Rejected), "gdpr");
}

// Goes through the same client call as the remote configs, but builds the entry from the two names
// instead of JSON.
void QuenfelAdapter::Analytics_OnABTestDataUpdated(const std::string& testName, const std::string& variantName) {
    Quenfel::AddOrUpdateABTestData(Data::ABTestData(false, 0, testName, variantName));
}
