#include "app/register_types.h"

namespace app {

void RegisterTypes([[maybe_unused]] engine::Registry& registry) {}

}  // namespace app
