#pragma once

#include <memory>
#include <string>
#include <vector>

#include "marketing/core/settings.h"

namespace Vornic::MarketingSDK::Core::IntegrationCheck {

struct IntegrationCheckMessage {
    enum class Type { Warning, Error };

    std::string integrationCheck;  ///< The name of the check's class.
    Type type = Type::Warning;
    std::string description;
};

/// Looks for mistakes in one service's settings. A check is registered both as a type and as a factory of this.
class IIntegrationCheck {
public:
    virtual ~IIntegrationCheck() = default;
    virtual bool IsShouldIntegrationCheck(const Settings& settings) const = 0;
    virtual std::vector<IntegrationCheckMessage> IntegrationCheck(const Settings& settings) const = 0;
};

/// An aid for whoever configures the layer.
namespace IntegrationChecker {
/// What every registered check says of "MarketingSettings".
std::vector<IntegrationCheckMessage> GetIntegrationMessages();
}  // namespace IntegrationChecker

}  // namespace Vornic::MarketingSDK::Core::IntegrationCheck
