/*
 * Runs a consent dialog that holds two forms and turns the player's answer into an event. OnCreate
 * wires the buttons of both forms to the same handlers, so listeners need not know which form was
 * on show. ShowPanel then picks the form, and either answer goes through Close. The terms and
 * policy buttons just raise their events and leave the dialog open.
 */
#include "marketing/core/ui/privacy_policy_panel.h"

#include <fmt/format.h>

#include "engine/describe/fields.h"
#include "engine/host/product.h"
#include "engine/ui/text.h"

namespace Vornic::MarketingSDK::Core::UI {

void PrivacyPolicyPanel::Describe(engine::Fields<PrivacyPolicyPanel>& fields) {
    ENGINE_FIELDS(fields, gdprPanel, gdprPanelTitleText, gdprPanelAcceptButton, gdprPanelRejectButton,
                  gdprPanelTermsOfUseButton, gdprPanelPrivacyPolicyButton, gdprPanelConsentToggles);
    ENGINE_FIELDS(fields, privacyPanel, privacyPanelAcceptButton, privacyPanelRejectButton,
                  privacyPanelTermsOfUseButton, privacyPanelPrivacyPolicyButton);
}

void PrivacyPolicyPanel::OnCreate() {
    gdprPanelTitleText->text = fmt::format("Thanks for Playing\n{}", engine::Product::Name());
    Wire(*gdprPanelAcceptButton, *gdprPanelRejectButton, *gdprPanelTermsOfUseButton, *gdprPanelPrivacyPolicyButton);
    Wire(*privacyPanelAcceptButton, *privacyPanelRejectButton, *privacyPanelTermsOfUseButton,
         *privacyPanelPrivacyPolicyButton);
}

void PrivacyPolicyPanel::Wire(engine::Button& accept, engine::Button& reject, engine::Button& terms,
                              engine::Button& policy) {
    accept.onClick.Subscribe(this, [this] { Close(true); });
    reject.onClick.Subscribe(this, [this] { Close(false); });
    terms.onClick.Subscribe(this, [this] { OnTermsOfUseRequested.Raise(); });
    policy.onClick.Subscribe(this, [this] { OnPrivacyPolicyRequested.Raise(); });
}

void PrivacyPolicyPanel::ShowPanel(ConsentRequirement form) {
    // Exactly one form is active after this: a requirement other than GDPR, whatever it is, gets
    // the plain form.
    gdprPanel->SetActive(form == ConsentRequirement::GDPR);
    privacyPanel->SetActive(form != ConsentRequirement::GDPR);
}

void PrivacyPolicyPanel::Close(bool accepted) {
    Hide();
    Owner().Destroy();
    // Listeners hear the answer last, once the panel has been hidden and its owner told to go.
    OnPanelClosed.Raise(accepted);
}

}  // namespace Vornic::MarketingSDK::Core::UI
