/*
 * Checks the SDK's small helpers against a simulated device: the rating prompt, the advertising
 * id, access to fields by name, and the integration checks. Several tests change the device or the
 * settings in the middle of a run and ask again, so that one run shows both answers.
 */
#include "engine/describe/fields.h"
#include "marketing/core/remote_config/remote_configs.h"
#include "marketing/core/utilities/generic_utilities.h"
#include "marketing/core/utilities/integration_checker.h"
#include "marketing/core/utilities/native_controller.h"
#include "marketing/core/utilities/user_utils.h"
#include "tests/marketing/marketing_run.h"

namespace {

using namespace testing;
using namespace marketing::IntegrationCheck;
using namespace marketing::Utilities;
using enum MarketingRun::Platforms;

TEST(ReviewPrompt, IsAskedOfTheStoreOnAndroidOnly) {
    MarketingRun run({.platforms = DoNothing});
    MarketingSDK::Native()->ShowRateUsPopup();
    EXPECT_EQ(run.host.reviewRequests, 1);

    ExpectLoggedError("Error at android rate us popup request review flow with error : ");
    run.host.reviewAvailable = false;
    // The store is asked here too, but has no prompt to give; this makes the second request, and
    // the iPhone below adds none.
    MarketingSDK::Native()->ShowRateUsPopup();

    run.host.device.Edit().platform = engine::DevicePlatform::IPhone;
    NativeController().ShowRateUsPopup();
    EXPECT_EQ(run.host.reviewRequests, 2);
}

TEST(AdvertisingId, IsTheDevicesOrElseAllZerosWithTrackingLimited) {
    ExpectLoggedError("appInfo NULL trying to get advertising id");
    MarketingRun run({.platforms = DoNothing});
    for (auto [onDevice, answer] : {std::pair{"abc", "abc false"}, {"", "00000000-0000-0000-0000-000000000000 true"}}) {
        run.host.device.Edit().advertisingId = onDevice;
        std::string heard;
        UserUtils::GetAdvertisingId(
            [&](const std::string& id, bool limited) { heard = fmt::format("{} {}", id, limited); });
        // Checked without a step, so the callback has to run before the call returns.
        EXPECT_EQ(heard, answer);
    }
}

TEST(FieldsByName, AreReadAndWrittenAndAMissingOneIsLogged) {
    using namespace GenericUtilities;
    MarketingRun run({.platforms = DoNothing});
    const engine::TypeInfo* type = GetClassType("Vornic.MarketingSDK.Core.MarketingSDKRemoteConfigs");
    ASSERT_TRUE(type);
    marketing::SDKConfigs configs;

    // The field's name is put together from the parts around it: Interstitial, Cool and down make
    // InterstitialCooldown.
    SetStaticFieldWithReflection(*type, "Cool", 7, "Interstitial", "down");
    SetPropertyWithReflection(configs, "GameID", std::string("game"));
    EXPECT_EQ(GetStaticFieldWithReflection(*type, "InterstitialCooldown", 0), 7);
    EXPECT_EQ(configs.GameID, "game");

    ExpectLoggedError("returning default value : 3");
    ExpectLoggedError("Couldn't found field : Unwritten in ");
    ExpectLoggedError("Couldn't found property : Unwritten in ");
    // A missing field costs a logged error and no exception: reading gives the caller's default,
    // 3, and writing changes nothing.
    EXPECT_EQ(GetStaticFieldWithReflection(*type, "Unread", 3), 3);
    SetStaticFieldWithReflection(*type, "Unwritten", 1);
    SetPropertyWithReflection(configs, "Unwritten", 1);
}

// Switched on by an app id in the settings, which the run starts with.
struct FacebookCheck : IIntegrationCheck {
    bool IsShouldIntegrationCheck(const marketing::Settings& settings) const override {
        return !settings.sdkConfigs.FacebookAppId.empty();
    }
    std::vector<IntegrationCheckMessage> IntegrationCheck(const marketing::Settings&) const override {
        return {{"Facebook", IntegrationCheckMessage::Type::Error, "No such app."}};
    }
};

TEST(IntegrationChecker, GivesACheckItsSayOrWarnsThatItIsOff) {
    using enum IntegrationCheckMessage::Type;
    MarketingRun run({.moreTypes = [](engine::Registry& registry) {
        registry.Add<FacebookCheck>();
        // Registered under its interface, by which the checker finds it without knowing the class.
        registry.AddFactory<FacebookCheck, IIntegrationCheck>();
    }});
    EXPECT_THAT(IntegrationChecker::GetIntegrationMessages(),
                ElementsAre(FieldsAre("Facebook", Error, "No such app.")));

    MarketingSDK::Settings()->sdkConfigs.FacebookAppId.clear();
    // With the id gone the check's own message is left out; the checker puts in a warning under
    // the class's name instead, so there is still one message.
    EXPECT_THAT(IntegrationChecker::GetIntegrationMessages(),
                ElementsAre(FieldsAre(EndsWith("FacebookCheck"), Warning, StartsWith("Dummy platform selected"))));
}

}  // namespace
