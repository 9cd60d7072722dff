#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "game/game_enums.h"
#include "game/screens/ui_panel.h"

namespace engine {
class MusicSource;
class TweenPlayer;
}  // namespace engine
class RewardedOfferPopup;
class SettingsPopup;

/// Names the level that lies ready behind it, and starts it.
class MenuPanel : public UIPanel {
public:
    struct TitlePairs {
        static void Describe(engine::Fields<TitlePairs>& fields);

        std::string title;
        std::string hint;  ///< One line on what to do.
        LevelMode mode = LevelMode::GirlDress;
    };

    static void Describe(engine::Fields<MenuPanel>& fields);

    /// Puts the car park's offer in place of the start button, until it has been answered.
    void ShowRewardedPopup();

    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> hapticToggle;

private:
    void OnCreate() override;
    void OnInitialize() override;
    void OnShowPanel() override;

    void StartButtonClicked();
    void SettingsButtonClicked();
    void OnSoundValueChanged(bool value);
    void OnHapticValueChanged(bool value);
    void OfferNextCar();
    void ReturnToMainMenuPanel();

    engine::Ref<SettingsPopup> settingsPopup;
    engine::Ref<engine::TweenPlayer> gameTag;  ///< Brings the title in.
    engine::Ref<engine::Text> tagText;
    engine::Ref<engine::Text> hintText;
    std::vector<TitlePairs> pairs;
    engine::Ref<engine::MusicSource> backGroundSource;
    engine::Ref<RewardedOfferPopup> rewardedPopup;
};
