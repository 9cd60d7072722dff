#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "game/runner/level/serialized_dictionary.h"
#include "game/screens/ui_panel.h"
#include "idle/hud/key_icons.h"
#include "idle/payable_with_ad.h"

namespace engine {
class Image;
class Text;
class TweenPlayer;
}  // namespace engine
namespace Vornic::UI::Widgets {
class CurrencyHudWidget;
class UIParticleEffect;
}  // namespace Vornic::UI::Widgets
class CongratsRibbon;
class RewardedPanel;
class RewardedPicture;

struct RewardedAdsInfo {
    static void Describe(engine::Fields<RewardedAdsInfo>& fields);

    std::string buttonText;
};

/// By the name of an AdItemType.
using RewardedAdsButtonTexts = RazivaRevorevu::Scripts::Utils::SerializedDictionary<std::string, RewardedAdsInfo>;

/// What lies over the road and the idle area: money and keys, the welcome to the idle area, and its rewarded offers.
class GameplayPanel : public UIPanel {
public:
    using Payable = Game::Idle::IPayableWithAd;

    static void Describe(engine::Fields<GameplayPanel>& fields);

    /// A gain flies from the player to the counter; anything else shows at once.
    void UpdateCurrency(int collecctedCurrency, engine::Transform& player);
    /// Celebrates, and then shows how to walk and how to leave.
    void PreIdleAction();
    void OpenHomeCompleted();

    /// The three offers: of a house's item, of an object by its picture, and of an object by the list of its steps.
    void OpenAds(Payable& item, std::string_view adName);
    void OpenRewardedAreaAds(Payable& item, std::string_view adName, engine::Asset<engine::Sprite> sprite,
                             std::string_view text, float WHMultiplier);
    void OpenRewardedAreaAdsWithList(Payable& item, std::string_view adName,
                                     std::span<const Game::Idle::RewardedInfo> steps, float WHMultiplier);

    engine::Ref<engine::Button> showAdsButon;
    engine::Ref<engine::Button> adsCloseButon;
    engine::Ref<engine::Button> rewardedAreaAdsShowButon;
    engine::Ref<engine::Button> rewardedAreaAdsCloseButon;
    engine::Ref<engine::Button> idleExitButon;

private:
    enum class AreaOffer { Picture, List };

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    void OnKeyCountChanged();
    engine::Routine ShowKeyWidget();
    void EndCelebration();
    void ExitIdleButonClicked();

    void OpenAreaDialog(Payable& item, std::string_view adName, AreaOffer offer);
    void HideDialogs();
    void ShowAdsButonClicked();
    void AdsCloseButonClicked() { OnRewardedVideoResult(false); }
    void OnRewardedVideoResult(bool earned);

    engine::Ref<CongratsRibbon> ribbon;
    engine::Ref<Vornic::UI::Widgets::UIParticleEffect> confettiEffect;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Vornic::UI::Widgets::CurrencyHudWidget> curreny;
    engine::Ref<engine::Object> idleTutorial;
    engine::Ref<engine::TweenPlayer> tweenAnim;  ///< The banner of a completed house.
    engine::Ref<engine::Object> keyWidget;
    KeyIcons keyIcons;

    engine::Ref<engine::Object> adsPanel;               ///< The dialog of a house's item.
    engine::Ref<engine::Object> rewardedAreaAdsPanel;   ///< The dialog of an object; what follows lies in it.
    engine::Ref<engine::Image> rewardedAreButtonImage;  ///< Unused: the button keeps its look.
    engine::Ref<engine::Text> rewardedAreButtonText;
    RewardedAdsButtonTexts rewardedInfos;
    engine::Ref<RewardedPanel> rewardedPanelList;
    engine::Ref<engine::Object> rewardedPanelItem;
    engine::Ref<engine::Text> rewardedText;
    engine::Ref<RewardedPicture> rewardedSprite;
    engine::Ref<engine::Image> backgroundImage;
    engine::Asset<engine::Sprite> rewardedListBackground;
    engine::Asset<engine::Sprite> rewardedItemBackground;
    engine::Asset<engine::Sprite> rewardedItemButton;  ///< Unused, as the next.
    engine::Asset<engine::Sprite> rewardedListButton;
    engine::Ref<engine::Object> particle;

    engine::Ref<Payable> currentAdsItem;
    std::string currentAdsName;
    engine::Tween celebration;
    engine::RoutineHandle keyWidgetTimer;
};
