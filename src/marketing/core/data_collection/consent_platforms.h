#pragma once

#include <functional>

#include "marketing/core/platform_base.h"

namespace Vornic::MarketingSDK::Core::DataCollection {

ENGINE_ENUM(ConsentStatus, None, Rejected, Accepted, NotRequired);
ENGINE_ENUM(GDPRComplianceResult, Unknown, Applies, DoesNotApply);
ENGINE_ENUM(GDPRConsentRequirmentReason, NetworkError, GeoDataJsonError, UserCountryObligation, UserInGameRequest);
ENGINE_ENUM(ATTStatus, NotAvailable = -1, NotDetermined, Restricted, Denied, Authorized);

/// Finds out whether GDPR applies to the player.
class GDPRPlatformBase : public PlatformBase {
public:
    using PlatformBase::PlatformBase;

    engine::Event<GDPRComplianceResult, const std::string& /*countryCode*/> OnGDPRComplianceResult;

    virtual void Initialize() {}
    /// The answer comes through the event, at once or later.
    virtual void Fetch() = 0;

protected:
    static constexpr const char* kUnknownCountry = "ZZ";

    void SendGdprComplianceResult(GDPRComplianceResult result, const std::string& countryCode) {
        OnGDPRComplianceResult.Raise(result, countryCode);
    }
};

/// The system's dialog that asks for permission to track. Unless overridden, the system has none.
class ATTPlatformBase : public PlatformBase {
public:
    using PlatformBase::PlatformBase;

    engine::Event<ATTStatus> OnATTStatus;

    virtual void Initialize() {}
    virtual ATTStatus GetATTStatus() const { return ATTStatus::NotAvailable; }
    virtual void ShowATTDialogOrGetStatus(const std::function<void(ATTStatus)>& callback) { callback(GetATTStatus()); }
};

}  // namespace Vornic::MarketingSDK::Core::DataCollection
