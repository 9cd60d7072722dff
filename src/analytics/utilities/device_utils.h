#pragma once

#include <string>
#include <string_view>

#include "engine/core/run_static.h"

namespace Vornic::Quenfel::Utilities {

/// Facts about the device and the install, in the forms that events give them. Main thread only.
class DeviceUtils {
public:
    static constexpr std::string_view ConnectivityOffline = "Offline";
    static constexpr std::string_view ConnectivityNetwork = "Network";
    static constexpr std::string_view ConnectivityWifi = "Wifi";
    static constexpr std::string_view ConnectivityUnknown = "Unknown";

    /// The public address, as the configuration service saw it.
    static inline engine::RunStatic<std::string> IPAddress{"0.0.0.0"};

    static std::string GetDevicePlatform() { return "android"; }
    /// Detected once for each install.
    static std::string StoreName();
    /// Empty when the device could not be asked.
    static std::string GetInstalledStoreName();
    static std::string OperatingSystemVersion();
    static std::string Manufacturer();
    static std::string Model();
    static std::string GetLocaleCountry();
    static std::string GetLocaleLanguage();
    static bool HasBottomSafeArea();
    /// The longer side first: "960x540".
    static std::string GetResolution();
    static std::string_view GetConnectivity();

private:
    static inline engine::RunStatic<std::string> _storeName;
};

namespace LanguageHelper {

/// For a system language by its number, 0 (Afrikaans) to 42 (unknown).
std::string_view Get2LetterISOCode(int language);

}  // namespace LanguageHelper
}  // namespace Vornic::Quenfel::Utilities
