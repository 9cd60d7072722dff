// notifications.bin as the disk may hold it after a crash, a full disk or an older version.
#include "marketing/production/notification/pending_notification.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Notification = Vornic::MarketingSDK::Production::Notification;
    const Notification::DefaultSerializer serializer(WriteScratchFile("notifications.bin", AsText(data, size)));
    (void)serializer.Deserialize();
    return 0;
}
