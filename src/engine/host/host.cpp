/*
 * Keeps one editable set of device facts, looked up in content on first use and shared by later
 * calls.
 */
#include "engine/host/host.h"

#include "engine/content/content.h"

namespace engine {

void DeviceSettings::Describe(Fields<DeviceSettings>& fields) {
    ENGINE_FIELDS(fields, platform, installerPackage, sdkLevel, advertisingId, limitAdTracking, notificationsEnabled,
                  reachability, locale, manufacturer, model);
}

DeviceSettings& ConfiguredDevice::Edit() {
    if (!facts) facts = Content::FindAsset<DeviceSettings>("DeviceSettings");
    // Without such an asset the defaults declared in the struct apply.
    if (!facts) facts = std::make_shared<DeviceSettings>();
    return *facts;
}

}  // namespace engine
