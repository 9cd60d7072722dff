/*
 * Declares the one place the facade asks whether data may be shared. Its answer combines the saved
 * consent status with the saved GDPR result, while the tracking permission is a separate question
 * put to its own platform. Initialize starts the check, and the events report its progress and its
 * end.
 */
#pragma once

#include <memory>

#include "marketing/core/app_group/app_group_manager.h"
#include "marketing/core/data_collection/consent_platforms.h"
#include "marketing/core/settings.h"

namespace Vornic::MarketingSDK::Core::DataCollection {

/// Decides whether the player's data may be shared with the outside services, asking the player where the law says so.
class DataCollectionManager : public ManagerBase {
public:
    // The store is kept by reference and must outlive this manager.
    DataCollectionManager(engine::Component& monoHandler, Settings& sdkSettings, AppGroup::AppGroupManager& store);

    engine::Event<GDPRConsentRequirmentReason> OnGDPRConsentPanelShown;
    engine::Event<bool /*accepted*/> OnConsentPanelClosed;
    engine::Event<DataCollection::ConsentStatus> OnConsentStatusChanged;
    engine::Event<ATTStatus> OnATTDialogResult;
    // Can be raised more than once in a run, for example when the player changes the answer in the
    // panel. Listeners have to accept repeats.
    engine::Event<> OnConsentCheckFinished;

    bool IsDataSharable() const;
    // The type is qualified because inside the class the getter's name hides the enum of the same
    // name.
    DataCollection::ConsentStatus ConsentStatus() const;
    void SetConsentStatus(DataCollection::ConsentStatus status);
    DataCollection::GDPRComplianceResult GDPRComplianceResult() const;
    bool GDPRApplies() const;
    std::string CountryCode() const;
    ATTStatus ATTConsentStatus() const { return attPlatform->GetATTStatus(); }
    // False on a system without the dialog, whose status is NotAvailable.
    bool ATTConsentRequired() const { return ATTConsentStatus() == ATTStatus::NotDetermined; }

    void ShowGDPRConsentPanel() { GDPRConsentResultRequired(GDPRConsentRequirmentReason::UserInGameRequest); }
    void ShowPrivacyPolicyConsentPanel() { PrivacyPolicyResultRequired(); }
    void OpenTermsOfUsePage();
    void OpenPrivacyPolicyPage();

    void Initialize(bool dataSharable, bool isFirstSession, engine::DateTime firstSessionTime) override;

private:
    // Nothing to do, since the value passed round is the one this manager worked out.
    void OnDataSharableChanged(bool) override {}

    int ReadStored(const std::string& key) const;
    void Store(const std::string& key, int value);

    void StartConsentCheck();
    engine::Routine WaitForGDPRResult();
    void GDPRPlatform_OnGDPRComplianceResult(DataCollection::GDPRComplianceResult result, const std::string& country);
    void GDPRConsentResultRequired(GDPRConsentRequirmentReason reason);
    void PrivacyPolicyResultRequired();
    void OpenPanel(ConsentRequirement form);
    void PrivacyPolicyPanel_OnPanelClosed(bool accepted);

    AppGroup::AppGroupManager& appGroupManager;
    std::unique_ptr<GDPRPlatformBase> gdprPlatform;
    std::unique_ptr<ATTPlatformBase> attPlatform;
    // Empty while no panel is open, which is what OpenPanel tests.
    engine::Ref<UI::PrivacyPolicyPanel> privacyPolicyPanelInstance;
    // Not saved, so a result stored in an earlier run does not end this run's wait.
    bool complianceResultReady = false;
};

}  // namespace Vornic::MarketingSDK::Core::DataCollection
