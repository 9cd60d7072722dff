/*
 * Declares the enumerations that records use and the converters that give them wire texts.
 * ConverterOf picks the converter from the static type of its argument and ignores the value, so
 * generic code can find the right table by overload.
 */
#pragma once

#include <span>
#include <string_view>

#include "engine/host/host.h"

namespace Vornic::Quenfel::Events {

ENGINE_ENUM(GameType, HyperCasual, Casual);
// Members and texts are matched by position, not spelling: SamsungGalaxyAppsStore travels as
// "samsung_galaxy_app_store".
ENGINE_ENUM(MarketName, AppStore, GooglePlay, HuaweiAppGallery, AmazonAppStore, SamsungGalaxyAppsStore, Unknown);
ENGINE_ENUM(AdType, Banner, Interstitial, Offerwall, Rewarded);
ENGINE_ENUM(ATTStatus, NotDetermined, Restricted, Denied, Authorized);
ENGINE_ENUM(DiffType, Sink, Source);
ENGINE_ENUM(ProgressType, Start, Finish, Fail, Skip);
ENGINE_ENUM(UpgradeType, Bundle, Career, Collection, Currency, DetectedFromData, Iap);

// This enumeration and the next have no ConverterOf overload here, so they can't be used as record
// values the way those above are.
ENGINE_ENUM(AppTrackingPlatform, Appsflyer, Adjust);
ENGINE_ENUM(AdMediationPlatform, ApplovinMax, IronSource);

namespace JSONConverters {

/// The texts that an enumeration's members travel as, in the order of their values. Both operations throw a WireError.
struct WireTextConverter {
    std::string_view WriteJson(int value) const;
    int ReadJson(std::string_view text) const;

    std::string_view typeName;
    // Views a table without owning it, so the table must outlive the converter.
    std::span<const std::string_view> texts;
};

extern const WireTextConverter GameTypeConverter, MarketNameConverter, AdTypeConverter, ATTStatusConverter,
    DiffTypeConverter, ProgressTypeConverter, UpgradeTypeConverter, NetworkReachabilityConverter;

// clang-format off
inline const WireTextConverter& ConverterOf(GameType) { return GameTypeConverter; }
// Argument-dependent lookup on an Events type does not search this nested namespace, so outside
// code has to name it or bring it in.
inline const WireTextConverter& ConverterOf(MarketName) { return MarketNameConverter; }
inline const WireTextConverter& ConverterOf(AdType) { return AdTypeConverter; }
inline const WireTextConverter& ConverterOf(ATTStatus) { return ATTStatusConverter; }
inline const WireTextConverter& ConverterOf(DiffType) { return DiffTypeConverter; }
inline const WireTextConverter& ConverterOf(ProgressType) { return ProgressTypeConverter; }
inline const WireTextConverter& ConverterOf(UpgradeType) { return UpgradeTypeConverter; }
// The engine's values must keep the order not reachable, carrier, wifi to match the table.
inline const WireTextConverter& ConverterOf(engine::Reachability) { return NetworkReachabilityConverter; }
// clang-format on

}  // namespace JSONConverters
}  // namespace Vornic::Quenfel::Events
