/*
 * Walks ads through their life by raising the events of the SDK. A load ends in onLoaded or
 * onLoadFailed, and a successful one puts the format and unit in `ready`. Show takes that entry
 * out and goes on to display, revenue, reward and hiding, while banners keep theirs and pay on
 * each ShowBanner. The steps pass through Later, whose callbacks copy the unit because the
 * caller's string may be gone by then.
 */
#include "services/local/local_max.h"

namespace services {

void LocalMax::Initialize(const std::string&) {
    Record("Initialize");
    Later([this] {
        const LocalServices& local = LocalServices::Current();
        onInitialized.Raise({local.consentDialogState, local.countryCode});
    });
}

void LocalMax::CreateBanner(const std::string& unit, BannerPosition position) {
    Record("CreateBanner {} {}", unit, engine::NameOf(position));
    Later([=, this] { CompleteLoad(Format::Banner, unit); });
}

void LocalMax::SetBannerBackground(const std::string& unit, engine::Color color) {
    Record("SetBannerBackground {} {} {} {} {}", unit, color.r, color.g, color.b, color.a);
}

void LocalMax::ShowBanner(const std::string& unit) {
    Record("ShowBanner {}", unit);
    // A banner that has not loaded by now pays nothing for this call.
    if (IsReady(Format::Banner, unit)) Later([=, this] { PayRevenue(Format::Banner, unit); });
}

void LocalMax::Load(Format format, const std::string& unit) {
    Record("Load {} {}", engine::NameOf(format), unit);
    Later([=, this] { CompleteLoad(format, unit); });
}

void LocalMax::CompleteLoad(Format format, const std::string& unit) {
    if (!LocalServices::Current().adFill) return onLoadFailed.Raise(format, {"NoFill", "No network has an ad"});
    // A set, so loading the same unit twice before showing it still gives one ad.
    ready.emplace(format, unit);
    onLoaded.Raise(format);
}

void LocalMax::Show(Format format, const std::string& unit) {
    Record("Show {} {}", engine::NameOf(format), unit);
    // The ad is used up at once, even if its display then fails: a second Show without a new Load
    // ends in onDisplayFailed.
    const bool wasReady = ready.erase({format, unit}) > 0;
    if (wasReady && !Fails(LocalFailure::AdDisplay)) {
        Later([=, this] { Display(format, unit); });
    } else {
        Later([=, this] { onDisplayFailed.Raise(format, {"DisplayFailed", "The ad could not be shown"}); });
    }
}

void LocalMax::Display(Format format, const std::string& unit) {
    // The close waits for a further callback, so onDisplayed and the revenue come first.
    Later([=, this] {
        // The reward precedes onHidden, so a listener that acts on the close already knows whether
        // it was earned.
        if (format == Format::Rewarded && LocalServices::Current().adsWatchedToEnd) onRewardReceived.Raise();
        onHidden.Raise(format);
    });
    onDisplayed.Raise(format);
    PayRevenue(format, unit);
}

void LocalMax::PayRevenue(Format format, const std::string& unit) {
    const LocalServices& local = LocalServices::Current();
    onRevenuePaid.Raise(format, {.unit = unit,
                                 .format = std::string(engine::NameOf(format)),
                                 .networkName = local.adNetwork,
                                 .networkPlacement = "local_network_placement",
                                 .placement = "local_placement",
                                 .creativeId = "local_creative",
                                 .revenue = local.adRevenue,
                                 .revenuePrecision = "exact"});
}

}  // namespace services
