/*
 * Creates the store from the type name in the settings, passing the dummy platform's name along
 * with it.
 */
#include "marketing/core/app_group/app_group_manager.h"

#include "marketing/core/platform_factory.h"

namespace Vornic::MarketingSDK::Core::AppGroup {

// `settings` is inherited, so the base must be built first, as C++ ensures, before the store can
// read it.
AppGroupManager::AppGroupManager(engine::Component& monoHandler, Settings& sdkSettings)
    : ManagerBase(monoHandler, sdkSettings, ManagerInitializeTime::SDKInitialize, kOneFrame),
      appGroupPlatform(Utilities::GenericUtilities::CreateInstanceFromTypeName<AppGroupPlatformBase>(
          settings.AppGroupPlatformTypeName, engine::DottedName(typeid(Dummy::AppGroup::DummyAppGroupPlatform)),
          settings)) {}

}  // namespace Vornic::MarketingSDK::Core::AppGroup
