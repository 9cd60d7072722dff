#pragma once

#include "engine/ui/controls.h"
#include "marketing/core/settings.h"

namespace Vornic::MarketingSDK::Core::UI {

/// Asks the player for consent, in the GDPR form or the plain privacy-policy form. An answer destroys it.
class PrivacyPolicyPanel : public engine::Component {
public:
    static void Describe(engine::Fields<PrivacyPolicyPanel>& fields);

    engine::Event<bool /*accepted*/> OnPanelClosed;
    engine::Event<> OnTermsOfUseRequested;
    engine::Event<> OnPrivacyPolicyRequested;

    void ShowPanel(ConsentRequirement form);

    engine::Ref<engine::Button> gdprPanelAcceptButton, gdprPanelRejectButton;
    engine::Ref<engine::Button> gdprPanelTermsOfUseButton, gdprPanelPrivacyPolicyButton;
    engine::Ref<engine::Button> privacyPanelAcceptButton, privacyPanelRejectButton;
    engine::Ref<engine::Button> privacyPanelTermsOfUseButton, privacyPanelPrivacyPolicyButton;

private:
    void OnCreate() override;

    void Wire(engine::Button& accept, engine::Button& reject, engine::Button& terms, engine::Button& policy);
    void Close(bool accepted);

    engine::Ref<engine::Object> gdprPanel;
    engine::Ref<engine::Text> gdprPanelTitleText;
    std::vector<engine::Ref<engine::Toggle>> gdprPanelConsentToggles;  ///< For show: the answer is all or nothing.
    engine::Ref<engine::Object> privacyPanel;
};

}  // namespace Vornic::MarketingSDK::Core::UI
