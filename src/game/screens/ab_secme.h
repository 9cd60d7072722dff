#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "game/config/ab_controller.h"

/// The developer's screen before the game: picks an A/B state, and wipes the stored progress when that changes.
class ABSecme : public engine::Component {
public:
    static void Describe(engine::Fields<ABSecme>& fields);

    engine::Ref<engine::Button> AbDoneButton;
    engine::Ref<engine::Button> clearPrefs;
    engine::Ref<engine::Dropdown> dropdown;
    ABController::ABState chosenAbState = ABController::ABState::Control;

private:
    void OnCreate() override;

    void ClearPrefs();
    void LoadGamePlayScene();
};
