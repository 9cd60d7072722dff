/*
 * Lists the A/B states by name in a dropdown and, on the done button, stores the picked name in
 * the preferences and loads the game scene. The name links the steps: it is the option's text, the
 * stored value and the key back to the state.
 */
#include "game/screens/ab_secme.h"

#include "engine/describe/fields.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/config/ab_controller.h"

namespace {

using ABState = ABController::ABState;

constexpr std::string_view kStateKey = "ABState";
constexpr int kGameScene = 1;

ABState StateNamed(std::string_view name) {
    return engine::EnumFromName<ABState>(name).value_or(ABState::Control);
}

}  // namespace

void ABSecme::Describe(engine::Fields<ABSecme>& fields) {
    ENGINE_FIELDS(fields, AbDoneButton, clearPrefs, dropdown);
}

void ABSecme::OnCreate() {
    AbDoneButton->onClick.Subscribe(this, &ABSecme::LoadGamePlayScene);
    clearPrefs->onClick.Subscribe(this, &ABSecme::ClearPrefs);

    std::vector<std::string> names;
    for (ABState state : engine::EnumValues<ABState>()) names.emplace_back(engine::NameOf(state));
    dropdown->SetOptions(std::move(names));
}

void ABSecme::ClearPrefs() {
    engine::Preferences::DeleteAll();
}

void ABSecme::LoadGamePlayScene() {
    chosenAbState = StateNamed(dropdown->Options().at(static_cast<std::size_t>(dropdown->Value())));
    // The wipe comes before the write below, or it would take the new name with it. A stored name
    // that matches no state counts as Control.
    if (chosenAbState != StateNamed(engine::Preferences::GetString(kStateKey))) ClearPrefs();
    engine::Preferences::SetString(kStateKey, engine::NameOf(chosenAbState));
    engine::Scene::Load(kGameScene);
}
