/*
 * Finds the integration checks by trying each registered type as a check, then gathers their
 * messages in registry order. Nothing needs to list the checks by hand. Without settings the
 * result is empty, which therefore does not mean that the checks passed.
 */
#include "marketing/core/utilities/integration_checker.h"

#include "engine/describe/registry.h"
#include "marketing/core/marketing_sdk.h"

namespace Vornic::MarketingSDK::Core::IntegrationCheck {

std::vector<IntegrationCheckMessage> IntegrationChecker::GetIntegrationMessages() {
    std::vector<IntegrationCheckMessage> messages;
    const Settings* settings = MarketingSDK::Settings();
    if (!settings) return messages;

    for (const engine::TypeInfo* type : engine::RunRegistry().Types()) {
        const auto check = engine::RunRegistry().Make<IIntegrationCheck>(type->name);
        // Most types may well be no check at all; a null here passes over them.
        if (!check) continue;
        if (check->IsShouldIntegrationCheck(*settings)) {
            std::ranges::move(check->IntegrationCheck(*settings), std::back_inserter(messages));
        } else {
            // A check that declines to run still leaves a warning, so that its silence is not
            // taken for success.
            messages.push_back({type->name, IntegrationCheckMessage::Type::Warning,
                                "Dummy platform selected or integration control turned off. Please make sure the "
                                "settings are correct."});
        }
    }
    return messages;
}

}  // namespace Vornic::MarketingSDK::Core::IntegrationCheck
