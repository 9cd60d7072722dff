// The configuration service's answer, as the analytics client reads it.
#include <stdexcept>

#include "analytics/client/analytics_config.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)Vornic::Quenfel::Client::AnalyticsConfig::Parse(std::string(AsText(data, size)));
    } catch (const std::exception&) {
        // Text that is no configuration, which the client logs before trying again.
    }
    return 0;
}
