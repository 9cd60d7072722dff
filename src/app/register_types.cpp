/*
 * Gathers the registrations of all the game's libraries into one function, which AssembleRun
 * passes to the engine as its registerTypes option. The calls run in the order written; a new
 * library needs its own call here.
 */
#include "app/register_types.h"

#include "analytics/register_types.h"
#include "game/register_types.h"
#include "marketing/core/register_types.h"
#include "marketing/production/register_types.h"
#include "services/register_types.h"
#include "utilities/register_types.h"
#include "widgets/register_types.h"

namespace app {

void RegisterTypes(engine::Registry& registry) {
    services::RegisterTypes(registry);
    Vornic::UI::Widgets::RegisterTypes(registry);
    Vornic::Utility::GenericUtilities::RegisterTypes(registry);
    Vornic::MarketingSDK::Core::RegisterTypes(registry);
    Vornic::Quenfel::RegisterTypes(registry);
    Game::RegisterTypes(registry);
    Vornic::MarketingSDK::Production::RegisterTypes(registry);
}

}  // namespace app
