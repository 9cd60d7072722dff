#pragma once

#include "game/screens/ui_panel.h"

/// Gives the remote configuration time to arrive.
class LoadingPanel : public UIPanel {
public:
    static void Describe(engine::Fields<LoadingPanel>& fields);

    engine::Event<bool> OnLoadingFinished;  ///< True after the extended wait.

    void ExtendLoading() { StartRoutine(WaitLoadingDuration(true)); }

private:
    void OnShowPanel() override;

    engine::Routine WaitLoadingDuration(bool extended);
    engine::Routine BuildContentAhead();

    float loadingDuration = 3;
    float extendedDuration = 3;
};
