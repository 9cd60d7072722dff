/*
 * Adds the widget classes to the engine's registry, grouped by kind, in a single function that
 * takes the registry from its caller.
 */
#include "widgets/register_types.h"

#include "engine/describe/registry.h"
#include "widgets/accuracy_widgets.h"
#include "widgets/buttons.h"
#include "widgets/countdowns.h"
#include "widgets/currency_hud_widget.h"
#include "widgets/progress_bars.h"
#include "widgets/screen_effects.h"
#include "widgets/stage_progress_widget.h"
#include "widgets/star_progress_widget.h"
#include "widgets/tutorial_hands.h"
#include "widgets/ui_outline.h"
#include "widgets/virtual_joystick_widget.h"

namespace Vornic::UI::Widgets {

// A new widget needs its header included above and its class named in one of these calls.
// SecondsCountdown and FillProgress are not listed: they have pure virtual methods, so no object
// can be made of them, and only their concrete subclasses appear here.
void RegisterTypes(engine::Registry& registry) {
    registry.Add<CurrencyHudWidget, GenericProgressBar, UnlockProgressWidget, StarProgressWidget>();
    registry.Add<StageProgressWidget, StageProgressWidgetKnob, StageProgressWidgetFillBar>();
    registry.Add<CountdownClockWidget, CountdownTextWidget, CountdownRealClockWidget, CountdownImageWidget>();
    registry.Add<GenericButton, RewardedButton, GenericToggle, ImageToggle, UpgradeButton, NoThanksButton>();
    registry.Add<VirtualJoystickWidget, AccuracyMechanicWidget, MultiplierAccuracyWidget, GradientColorImage>();
    registry.Add<TutorialTapWidget, TutorialHoldWidget, TutorialSwipeWidget, TutorialSliderWidget,
                 TutorialDragDropWidget, TutorialEightWidget>();
    registry.Add<UIParticleEffect, ImageSequenceWidget, EmojiFeedbackWidget, JapaneseSunPop, AnimatedTextWidget,
                 UIOutline>();
}

}  // namespace Vornic::UI::Widgets
