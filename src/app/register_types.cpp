#include "app/register_types.h"

#include "marketing/core/register_types.h"

namespace app {

void RegisterTypes(engine::Registry& registry) {
    Vornic::MarketingSDK::Core::RegisterTypes(registry);
}

}  // namespace app
