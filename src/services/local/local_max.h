#pragma once

#include <set>

#include "services/local/stand_in.h"

namespace services {

/// Ads that load in a frame, show nothing, pay their revenue and close a frame later.
class LocalMax final : public MaxSdk, public StandIn {
public:
    LocalMax() : StandIn("AppLovin MAX") {}

    void Initialize(const std::string& sdkKey) override;
    void SetHasUserConsent(bool consent) override { Record("SetHasUserConsent {}", consent); }
    void SetUserId(const std::string& userId) override { Record("SetUserId {}", userId); }
    void ShowMediationDebugger() override { Record("ShowMediationDebugger"); }
    bool IsTablet() const override { return LocalServices::Current().isTablet; }

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackground(const std::string& unit, engine::Color color) override;
    void ShowBanner(const std::string& unit) override;
    // Leaves the banner loaded, so the next ShowBanner pays again without a new load.
    void HideBanner(const std::string& unit) override { Record("HideBanner {}", unit); }

    void Load(Format format, const std::string& unit) override;
    bool IsReady(Format format, const std::string& unit) const override { return ready.contains({format, unit}); }
    void Show(Format format, const std::string& unit) override;

private:
    void CompleteLoad(Format format, const std::string& unit);
    // Called for an ad that Show has already removed from `ready`.
    void Display(Format format, const std::string& unit);
    void PayRevenue(Format format, const std::string& unit);

    // Keyed by format and unit together: a unit loaded as an interstitial is not ready as a
    // rewarded ad.
    std::set<std::pair<Format, std::string>> ready;
};

}  // namespace services
