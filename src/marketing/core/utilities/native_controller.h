#pragma once

#include <memory>

#include "marketing/core/sdk_log.h"

namespace Vornic::MarketingSDK::Core::Utilities {

class NativePlatformBase {
public:
    virtual ~NativePlatformBase() = default;
    virtual void ShowRateUsPopup() = 0;
};

/// The system's own prompts.
class NativeController {
public:
    NativeController();

    /// The store decides whether it is shown, and the game is not told.
    void ShowRateUsPopup() { nativePlatform->ShowRateUsPopup(); }

private:
    std::unique_ptr<NativePlatformBase> nativePlatform;
};

}  // namespace Vornic::MarketingSDK::Core::Utilities
