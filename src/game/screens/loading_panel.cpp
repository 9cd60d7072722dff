#include "game/screens/loading_panel.h"

#include "engine/describe/fields.h"

void LoadingPanel::Describe(engine::Fields<LoadingPanel>& fields) {
    fields.Base<UIPanel>();
    ENGINE_FIELDS(fields, loadingDuration, extendedDuration);
}

void LoadingPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    StartRoutine(WaitLoadingDuration(false));
}

engine::Routine LoadingPanel::WaitLoadingDuration(bool extended) {
    co_await engine::Seconds(extended ? extendedDuration : loadingDuration);
    OnLoadingFinished.Raise(extended);
}
