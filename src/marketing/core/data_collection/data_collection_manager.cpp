/*
 * Runs the consent check and stores its outcome. StartConsentCheck finishes at once on a saved
 * answer, opens the privacy policy panel, or starts a routine that waits for the GDPR platform.
 * Platform results and the player's answers arrive in two handlers that save them through Store,
 * and IsDataSharable works out its answer from the saved values on each call.
 * OnConsentCheckFinished makes the facade ask IsDataSharable again, so a change has to be stored
 * before that event is raised.
 */
#include "marketing/core/data_collection/data_collection_manager.h"

#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "marketing/core/platform_factory.h"
#include "marketing/core/ui/privacy_policy_panel.h"
#include "marketing/core/utilities/text.h"

namespace Vornic::MarketingSDK::Core::DataCollection {
namespace {

// The manager's getters have the names of these types.
using Status = ConsentStatus;
using Compliance = GDPRComplianceResult;

// Consent status and compliance result are saved as enum numbers, so reordering either enum would
// change the meaning of answers already stored.
constexpr const char* kConsentStatusKey = "GDPRConsentStatus";
constexpr const char* kComplianceResultKey = "GDPRComplianceResult";
constexpr const char* kCountryCodeKey = "DataCollectionCountryCode";

void OpenUnlessEmpty(const std::string& url) {
    if (!url.empty()) engine::RunHost().shell.OpenWebPage(url);
}

}  // namespace

DataCollectionManager::DataCollectionManager(engine::Component& monoHandler, Settings& sdkSettings,
                                             AppGroup::AppGroupManager& store)
    : ManagerBase(monoHandler, sdkSettings, ManagerInitializeTime::SDKInitialize, kOneFrame),
      appGroupManager(store),
      gdprPlatform(CreatePlatform<GDPRPlatformBase, Dummy::DataCollection::DummyGDPRPlatform>(
          settings.GDPRPlatformTypeName, MonoHandler, settings)),
      attPlatform(CreatePlatform<ATTPlatformBase, Dummy::DataCollection::DummyATTPlatform>(settings.ATTPlatformTypeName,
                                                                                           MonoHandler, settings)) {
    // Subscribed here, ahead of any Fetch, because a platform may answer inside the Fetch call
    // itself.
    gdprPlatform->OnGDPRComplianceResult.Subscribe(this, &DataCollectionManager::GDPRPlatform_OnGDPRComplianceResult);
    SDKLog::Info(
        fmt::format("GDPRManager, created with saved GDPR consent status {}.", engine::NameOf(ConsentStatus())));
}

// The app group's value wins when it parses as a number. With "2" there, the result is 2 whatever
// the preference holds; with nothing or other text there, the preference decides.
int DataCollectionManager::ReadStored(const std::string& key) const {
    const auto shared = Utilities::ParseNumber<int>(appGroupManager.GetValue(key).value_or(""));
    return shared ? *shared : engine::Preferences::GetInt(key);
}

// Writes both places, so ReadStored still finds the answer in the preferences when the app group
// has none.
void DataCollectionManager::Store(const std::string& key, int value) {
    appGroupManager.SetValue(key, std::to_string(value));
    engine::Preferences::SetInt(key, value);
}

// Without a consent requirement the stored answer is not even read. A stored number that matches
// no enum value counts as None, which makes the next check ask again.
Status DataCollectionManager::ConsentStatus() const {
    if (settings.consentRequirement == ConsentRequirement::None) return Status::Accepted;
    return engine::EnumFromNumber<Status>(ReadStored(kConsentStatusKey)).value_or(Status::None);
}

// Stores before raising, so a listener that reads ConsentStatus already gets the new value. The
// event is raised even if the status is the same as before.
void DataCollectionManager::SetConsentStatus(Status status) {
    Store(kConsentStatusKey, static_cast<int>(status));
    OnConsentStatusChanged.Raise(status);
}

// Unknown makes GDPRApplies false, so with no consent requirement the data stays sharable.
Compliance DataCollectionManager::GDPRComplianceResult() const {
    if (settings.consentRequirement == ConsentRequirement::None) return Compliance::Unknown;
    return engine::EnumFromNumber<Compliance>(ReadStored(kComplianceResultKey)).value_or(Compliance::Unknown);
}

bool DataCollectionManager::GDPRApplies() const {
    return GDPRComplianceResult() == Compliance::Applies;
}

// A rejection blocks sharing only together with a result of Applies. With Rejected and
// DoesNotApply the answer is true.
bool DataCollectionManager::IsDataSharable() const {
    return !GDPRApplies() || ConsentStatus() != Status::Rejected;
}

std::string DataCollectionManager::CountryCode() const {
    return engine::Preferences::GetString(kCountryCodeKey);
}

void DataCollectionManager::OpenTermsOfUsePage() {
    OpenUnlessEmpty(settings.sdkConfigs.TermsOfUseURL);
}

void DataCollectionManager::OpenPrivacyPolicyPage() {
    OpenUnlessEmpty(settings.sdkConfigs.PrivacyPolicyURL);
}

// Both platforms are initialized before the check, which may call Fetch straight away.
void DataCollectionManager::Initialize(bool, bool, engine::DateTime) {
    gdprPlatform->Initialize();
    attPlatform->Initialize();
    StartConsentCheck();
}

void DataCollectionManager::StartConsentCheck() {
    SDKLog::Info("GDPRManager, starting consent check");
    if (ConsentStatus() != Status::None) {
        // Fetched before the event is raised, so a platform that answers at once has its result
        // stored by the time listeners ask. A later answer is dealt with in the result handler.
        if (GDPRComplianceResult() == Compliance::Unknown) gdprPlatform->Fetch();
        OnConsentCheckFinished.Raise();
    } else if (settings.consentRequirement == ConsentRequirement::PrivacyPolicy) {
        // This form does not depend on the country, so it opens without waiting for the result.
        // The check then ends when the panel closes.
        PrivacyPolicyResultRequired();
        gdprPlatform->Fetch();
    } else {
        MonoHandler.StartRoutine(WaitForGDPRResult());
    }
}

// Checks a flag once a frame. If Fetch answers at once, the flag is already set and no frame
// passes. There is no time limit, so a platform has to send a result, Unknown if need be, for the
// check to go on.
engine::Routine DataCollectionManager::WaitForGDPRResult() {
    SDKLog::Info("GDPRManager, waiting for consent");
    gdprPlatform->Fetch();
    while (!complianceResultReady) co_await engine::NextFrame();

    // The routine ends here without raising the finished event, because the panel's close handler
    // raises it once the player has answered.
    if (GDPRApplies()) {
        GDPRConsentResultRequired(GDPRConsentRequirmentReason::UserCountryObligation);
        co_return;
    }
    // An unknown result leaves the question open for the next start.
    SetConsentStatus(GDPRComplianceResult() == Compliance::DoesNotApply ? Status::NotRequired : Status::None);
    OnConsentCheckFinished.Raise();
}

void DataCollectionManager::GDPRPlatform_OnGDPRComplianceResult(Compliance result, const std::string& country) {
    const GDPRPlatformBase& platform = *gdprPlatform;
    SDKLog::Info(fmt::format("{}, GDPR compliance result received {}", engine::DottedName(typeid(platform)),
                             engine::NameOf(result)));
    // Must be read before Store, since IsDataSharable uses the stored result. With a saved
    // rejection and Unknown it gives true here; once Applies is stored it gives false, and that
    // change raises the event below.
    const bool wasSharable = IsDataSharable();
    complianceResultReady = true;
    Store(kComplianceResultKey, static_cast<int>(result));
    engine::Preferences::SetString(kCountryCodeKey, country);
    // A rejection counts only where GDPR applies, which may turn out after the check has ended.
    if (wasSharable && !IsDataSharable()) OnConsentCheckFinished.Raise();
}

void DataCollectionManager::GDPRConsentResultRequired(GDPRConsentRequirmentReason reason) {
    if (settings.consentRequirement != ConsentRequirement::GDPR) return;
    OpenPanel(ConsentRequirement::GDPR);
    OnGDPRConsentPanelShown.Raise(reason);
    SDKLog::Info("GDPR panel created by request to ask user for consent.");
}

void DataCollectionManager::PrivacyPolicyResultRequired() {
    SDKLog::Info("Privacy Policy panel created by request to ask user for consent.");
    OpenPanel(ConsentRequirement::PrivacyPolicy);
}

// One panel at a time: a request made while a panel is open leaves that panel as it is.
void DataCollectionManager::OpenPanel(ConsentRequirement form) {
    if (privacyPolicyPanelInstance) return;
    UI::PrivacyPolicyPanel& panel = settings.PrivacyPolicyPanelPrefab.Instantiate();
    engine::Scene::KeepAcrossLoads(panel.Owner());
    panel.ShowPanel(form);
    panel.OnPanelClosed.Subscribe(this, &DataCollectionManager::PrivacyPolicyPanel_OnPanelClosed);
    panel.OnTermsOfUseRequested.Subscribe(this, &DataCollectionManager::OpenTermsOfUsePage);
    panel.OnPrivacyPolicyRequested.Subscribe(this, &DataCollectionManager::OpenPrivacyPolicyPage);
    privacyPolicyPanelInstance = panel;
}

void DataCollectionManager::PrivacyPolicyPanel_OnPanelClosed(bool accepted) {
    SDKLog::Info(fmt::format("GDPR panel closed with result {}", Utilities::TruthText(accepted)));
    // Cleared before the event is raised, so that a listener can already open a new panel.
    privacyPolicyPanelInstance = nullptr;
    OnConsentPanelClosed.Raise(accepted);

    const Status status = accepted ? Status::Accepted : Status::Rejected;
    // Repeating the saved answer changes nothing, so neither the status event nor the finished
    // event follows. A first answer gets past this line, because None equals neither Accepted nor
    // Rejected.
    if (status == ConsentStatus()) return;
    SetConsentStatus(status);
    if (accepted) complianceResultReady = true;
    OnConsentCheckFinished.Raise();
}

}  // namespace Vornic::MarketingSDK::Core::DataCollection
