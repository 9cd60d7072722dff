/*
 * Adds the component types of the screens, the chest and the idle area's displays to the registry
 * it is given. The types are template arguments, so the set is fixed at compile time, and a new
 * one needs its name in a list here.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "game/screens/ab_secme.h"
#include "game/screens/congrats_ribbon.h"
#include "game/screens/finish_panels.h"
#include "game/screens/loading_panel.h"
#include "game/screens/menu_panel.h"
#include "game/screens/saga_panel.h"
#include "game/screens/settings_popup.h"
#include "game/screens/ui_manager.h"
#include "idle/chest/chest.h"
#include "idle/chest/chest_panel.h"
#include "idle/hud/gameplay_panel.h"
#include "idle/hud/rewarded_offer_popup.h"
#include "idle/hud/rewarded_panel.h"
#include "idle/hud/rewarded_picture.h"

void Game::RegisterScreenTypes(engine::Registry& registry) {
    // UIPanel is not listed; panels such as MenuPanel bring in its fields through Base in their
    // own Describe.
    registry.Add<UIManager, LoadingPanel, MenuPanel, FinishSuccessPanel, FinishFailPanel, SagaPanel>();
    registry.Add<SettingsPopup, CongratsRibbon, GivesWayToRibbon, ABSecme>();
    registry.Add<GameplayPanel, RewardedPanel, RewardedListItem, RewardedPicture, RewardedOfferPopup>();
    registry.Add<ChestPanel, Chest, ShowsAlong>();
}
