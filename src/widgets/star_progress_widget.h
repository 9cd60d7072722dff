#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Vornic::UI::Widgets {

/// A row of stars that drop in one after another and then fill.
class StarProgressWidget : public engine::Component {
public:
    struct StarItem {
        static void Describe(engine::Fields<StarItem>& fields);

        engine::Ref<engine::Transform> parentTransform;
        engine::Ref<engine::Image> fillImage;

        engine::Ref<engine::CanvasGroup> canvasGroup;
    };

    static void Describe(engine::Fields<StarProgressWidget>& fields);

    engine::Event<> OnPlayFinished;

    void Play(int filledStarCount);
    void SetStarsFilledInstant(int filledStarCount);
    void Reset();

private:
    void OnCreate() override;

    void PlayStartAnimation();
    /// Ends the play, after filling the stars if that is animated.
    void PlayFillAnimation();

    std::vector<StarItem> starItems;
    bool useStartAnimation = false;
    float startAnimItemDuration = 0.2f;
    bool useFillAnimation = false;
    float fillAnimItemDuration = 0.75f;

    int _filledStarCount = 0;
};

}  // namespace Vornic::UI::Widgets
