/*
 * Picks the implementation behind the rating prompt once, when the controller is built, by the
 * device's platform.
 */
#include "marketing/core/utilities/native_controller.h"

#include "engine/host/host.h"

namespace Vornic::MarketingSDK::Core::Utilities {
namespace {

class AndroidNativePlatform final : public NativePlatformBase {
    void ShowRateUsPopup() override {
        // A false result is only logged; the caller of ShowRateUsPopup learns nothing of it.
        if (engine::RunHost().shell.RequestReview()) return;
        SDKLog::Error("Error at android rate us popup request review flow with error : StoreUnavailable",
                      "RequestReviewFlow");
    }
};

class DummyNativePlatform final : public NativePlatformBase {
    void ShowRateUsPopup() override {}
};

}  // namespace

// Both branches assign an object, so the pointer is set for the controller's whole life and
// ShowRateUsPopup can use it without a null check.
NativeController::NativeController() {
    if (engine::RunHost().device.Facts().platform == engine::DevicePlatform::Android) {
        nativePlatform = std::make_unique<AndroidNativePlatform>();
    } else {
        nativePlatform = std::make_unique<DummyNativePlatform>();
    }
}

}  // namespace Vornic::MarketingSDK::Core::Utilities
