#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "marketing/core/settings.h"

namespace Vornic::MarketingSDK::Core::UI {

/// The toast: a short message that fades in, stays a moment and fades out.
class InfoDialogPanel : public engine::Component {
public:
    static void Describe(engine::Fields<InfoDialogPanel>& fields);

    void Initialize(const Settings& settings);
    void ShowInfoMessage(const std::string& message);

private:
    static constexpr float kIdle = -1;

    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::CanvasGroup> infoMessagePanel;
    engine::Ref<engine::Text> infoMessageText;

    bool IsInitialized = false;
    float _showMessageTime = kIdle;  ///< Unscaled.
};

}  // namespace Vornic::MarketingSDK::Core::UI
