/*
 * Turns what the host knows of the device into the texts that events carry. Device, locale, screen
 * and connection values are read from the host at each call, so they follow changes such as a lost
 * network. The store name is kept instead: it is looked for in memory, then in the preferences,
 * and only then detected from the installer's package name.
 */
#include "analytics/utilities/device_utils.h"

#include <fmt/core.h>

#include <algorithm>

#include "analytics/core/constants.h"
#include "analytics/core/quenfel_logs.h"
#include "engine/host/host.h"
#include "engine/host/product.h"
#include "engine/storage/preferences.h"

namespace Vornic::Quenfel::Utilities {
namespace {

constexpr std::string_view TAG = "DeviceUtils";
constexpr int kFirstLevelWithInstallSource = 30;

// Compared by the whole package name, so "com.amazon.venezia" gives "AmazonAppStore" and an
// installer without a row gives "Unknown".
constexpr std::pair<std::string_view, std::string_view> kStoreOfInstaller[] = {
    {"com.android.vending", "GooglePlay"},
    {"com.amazon.venezia", "AmazonAppStore"},
    {"com.sec.android.app.samsungapps", "SamsungGalaxyAppsStore"},
    {"com.huawei.appmarket", "HuaweiAppGallery"},
};

const engine::DeviceSettings& Facts() {
    return engine::RunHost().device.Facts();
}

std::string DetectStore() {
    const std::string& installer = Facts().installerPackage;
    QuenfelLogs::Info("PackageName - " + std::string(engine::Product::Id()), TAG);
    QuenfelLogs::Info(fmt::format("API_LEVEL - {0}", Facts().sdkLevel), TAG);
    if (installer.empty()) {
        // The API level only chooses the wording of the log line; the result is "Unknown" on
        // either side of 30.
        const bool isOld = Facts().sdkLevel < kFirstLevelWithInstallSource;
        QuenfelLogs::Info(isOld ? "InstallerPackageName couldn't found" : "InstallingPackageName couldn't found", TAG);
    }
    QuenfelLogs::Info("Installer Name - " + installer, TAG);
    if (installer.empty()) return "Unknown";

    const auto* known =
        std::ranges::find_if(kStoreOfInstaller, [&](const auto& row) { return row.first == installer; });
    std::string store(known == std::end(kStoreOfInstaller) ? "Unknown" : known->second);
    QuenfelLogs::Info(store, TAG);
    return store;
}

}  // namespace

std::string DeviceUtils::StoreName() {
    // An empty name means "not known yet" at each step. "Unknown" is not empty, so it is stored
    // like a real store and not detected again, whereas the empty text of a failed detection leads
    // to a new attempt at the next call.
    if (_storeName->empty()) _storeName = engine::Preferences::GetString(Constants::STORE_NAME_CACHE_KEY);
    if (_storeName->empty()) {
        _storeName = GetInstalledStoreName();
        engine::Preferences::SetString(Constants::STORE_NAME_CACHE_KEY, *_storeName);
    }
    return *_storeName;
}

std::string DeviceUtils::GetInstalledStoreName() {
    try {
        return DetectStore();
    } catch (const std::exception& error) {
        // The failure ends here as a log line, and the empty result tells StoreName that nothing
        // was found.
        QuenfelLogs::Error(fmt::format("Exception - [PlatformInfo.GetInstalledStoreName] returned NULL trying to get "
                                       "installer package name,{}\n",
                                       error.what()),
                           TAG);
        return "";
    }
}

std::string DeviceUtils::OperatingSystemVersion() {
    return fmt::format("Android API {0}", Facts().sdkLevel);
}

std::string DeviceUtils::Manufacturer() {
    return Facts().manufacturer;
}

std::string DeviceUtils::Model() {
    return Facts().model;
}

std::string DeviceUtils::GetLocaleCountry() {
    const std::size_t separator = Facts().locale.find_first_of("_-");
    // Without a separator there is no country: "en_US" gives "US", and "en" gives an empty text.
    return separator == std::string::npos ? "" : Facts().locale.substr(separator + 1);
}

std::string DeviceUtils::GetLocaleLanguage() {
    // When there is no separator the search gives npos, and substr then takes the whole text, so
    // both "en-US" and "en" give "en".
    return Facts().locale.substr(0, Facts().locale.find_first_of("_-"));
}

bool DeviceUtils::HasBottomSafeArea() {
    const engine::Screen& screen = engine::RunHost().screen;
    // Strictly less, so a safe area that reaches the screen's full height gives false.
    return screen.SafeArea().Max().y < screen.Size().y;
}

std::string DeviceUtils::GetResolution() {
    const glm::ivec2 size(engine::RunHost().screen.Size());
    // Sorting the sides makes the text the same in portrait and landscape.
    return fmt::format("{}x{}", std::max(size.x, size.y), std::min(size.x, size.y));
}

std::string_view DeviceUtils::GetConnectivity() {
    switch (Facts().reachability) {
        case engine::Reachability::none: return ConnectivityOffline;
        case engine::Reachability::carrier: return ConnectivityNetwork;
        case engine::Reachability::wifi: return ConnectivityWifi;
    }
    // Reached only by a value outside the three cases above. Leaving out a default lets the
    // compiler point to an enumerator added later.
    return ConnectivityUnknown;
}

std::string_view LanguageHelper::Get2LetterISOCode(int language) {
    // The position is the language number, so a row inserted or removed shifts all the codes after
    // it. Number 14 gives "FR".
    static constexpr std::string_view kCodes[] = {"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN",
                                                  "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT",
                                                  "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SH", "SK",
                                                  "SL", "ES", "SV", "TH", "TR", "UK", "VI", "CN", "TW", "EN"};
    // Numbers outside 0 to 42 fall back to "EN", which is also the last row. The signed std::ssize
    // keeps the comparison with an int free of sign conversion.
    return language >= 0 && language < std::ssize(kCodes) ? kCodes[language] : "EN";
}

}  // namespace Vornic::Quenfel::Utilities
