#include "game/screens/loading_panel.h"

#include "engine/content/content.h"
#include "engine/describe/fields.h"

void LoadingPanel::Describe(engine::Fields<LoadingPanel>& fields) {
    fields.Base<UIPanel>();
    ENGINE_FIELDS(fields, loadingDuration, extendedDuration);
}

void LoadingPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    StartRoutine(WaitLoadingDuration(false));
    StartRoutine(BuildContentAhead());
}

engine::Routine LoadingPanel::BuildContentAhead() {
    // After the screen is shown, and one a frame, so that it stays alive; what the first levels need is then ready.
    do {
        co_await engine::NextFrame();
    } while (engine::Content::BuildNextNamedTemplate());
}

engine::Routine LoadingPanel::WaitLoadingDuration(bool extended) {
    co_await engine::Seconds(extended ? extendedDuration : loadingDuration);
    OnLoadingFinished.Raise(extended);
}
