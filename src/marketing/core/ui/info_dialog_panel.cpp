/*
 * Fades a short message in and out by working out the panel's opacity in OnFrame from one start
 * time. Initialize must run before ShowInfoMessage, which otherwise logs an error and shows
 * nothing. A new message restarts the clock, so messages replace one another and do not queue.
 */
#include "marketing/core/ui/info_dialog_panel.h"

#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/ui/box.h"

namespace Vornic::MarketingSDK::Core::UI {
namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kStaySeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.6f;

}  // namespace

void InfoDialogPanel::Describe(engine::Fields<InfoDialogPanel>& fields) {
    ENGINE_FIELDS(fields, infoMessagePanel, infoMessageText);
}

void InfoDialogPanel::OnCreate() {
    infoMessagePanel->alpha = 0;
}

void InfoDialogPanel::Initialize(const Settings& settings) {
    auto& box = infoMessagePanel->Owner().Get<engine::Box>();
    const float height = settings.InfoDialogVerticalPosition;
    // Equal heights in both anchors pin the box to one line, while its horizontal anchors stay as
    // they were.
    box.SetAnchors({box.AnchorMin().x, height}, {box.AnchorMax().x, height});
    box.SetOffset({0, 0});
    IsInitialized = true;
}

void InfoDialogPanel::ShowInfoMessage(const std::string& message) {
    if (!IsInitialized) {
        engine::Log::Error("Info Dialog Panel not initialized. Canceling show info message request.");
        return;
    }
    infoMessageText->text = message;
    _showMessageTime = engine::Time::UnscaledNow();
}

void InfoDialogPanel::OnFrame() {
    if (_showMessageTime < 0) return;
    const float shown = engine::Time::UnscaledNow() - _showMessageTime;
    const float left = kFadeInSeconds + kStaySeconds + kFadeOutSeconds - shown;
    // The lower ramp wins: 0.2 s in gives 0.2 / 0.4 = 0.5, and at 1.7 s the 0.3 s left give 0.5
    // again. Between the ramps the clamp holds it at 1.
    infoMessagePanel->alpha = engine::Clamp01(std::min(shown / kFadeInSeconds, left / kFadeOutSeconds));
    if (left <= 0) _showMessageTime = kIdle;
}

}  // namespace Vornic::MarketingSDK::Core::UI
