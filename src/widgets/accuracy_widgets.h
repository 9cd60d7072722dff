#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/ui/image.h"

namespace Vornic::UI::Widgets {

inline constexpr engine::Color kMissColor{0.96f, 0.65f, 0.13f, 1};
inline constexpr engine::Color kHitColor{0.56f, 0.83f, 0.16f, 1};

/// An image in one colour with a band of another. Positions and widths are fractions of the image.
class GradientColorImage : public engine::Image {
public:
    static void Describe(engine::Fields<GradientColorImage>& fields);

    /// Hands the fields to the image's own copy of its material.
    void UpdateGradientMaterial();

    engine::Color backColor = kMissColor;
    engine::Color foreColor = kHitColor;
    float foreColorPosition = 0.5f;
    float foreColorWidth = 0.25f;
    float foreColorSolidifyFactor = 0;  ///< 0 fades from the band's middle, 1 is a hard edge.

private:
    void OnEnable() override { UpdateGradientMaterial(); }

    engine::Asset<engine::Material> _renderMaterial;
};

/// A timing bar: a pin runs to and fro, and a tap scores by how close it is to the target area.
class AccuracyMechanicWidget : public engine::Component {
public:
    static void Describe(engine::Fields<AccuracyMechanicWidget>& fields);

    /// The score, from 0 to 1.
    engine::Event<float> OnUserClicked;

    /// 0 puts the area against the left end of the bar, and 1 against the right.
    void SetCorrectAreaPosition(float place);
    void SetRandomCorrectAreaPosition();

private:
    void OnEnable() override;
    void OnFrame() override;

    void DrawBar();
    float Score() const;

    engine::Ref<GradientColorImage> gradientColorImage;
    engine::Ref<engine::Image> pinImage;
    engine::Color falseAreaColor = kMissColor;
    engine::Color correctAreaColor = kHitColor;
    float correctAreaPosition = 0.5f;
    float correctAreaWidth = 0.25f;
    float correctAreaSolidifyFactor = 0;  ///< The share of the area that scores in full.
    float pinLoopDuration = 2;
    bool autoRandomPosition = false;

    float _pinMovementTime = 0;
    float _lastMovementFactor = 0;
};

/// An arrow that swings over sectors with multipliers.
class MultiplierAccuracyWidget : public engine::Component {
public:
    struct MultiplierPart {
        static void Describe(engine::Fields<MultiplierPart>& fields);

        engine::Vec2 angleLimits;  ///< In either order.
        float multiplier = 1;
    };

    static void Describe(engine::Fields<MultiplierAccuracyWidget>& fields);

    void StartWidget();
    void ResetWidget();
    void StopWidget() { _isPlaying = false; }
    void ResumeWidget() { _isPlaying = true; }
    bool IsPlaying() const { return _isPlaying; }
    /// 1 when the arrow points at no sector.
    float GetMultiplier() const;

private:
    void OnFrame() override;

    void TurnArrow();

    engine::Ref<engine::Transform> arrowPivot;
    engine::Curve angleLimits;  ///< From time to the arrow's angle.
    float arrowMovementSpeed = 1;
    std::vector<MultiplierPart> multiplierParts;

    bool _isPlaying = false;
    float _animationTime = 0;
    float _side = 1;
};

}  // namespace Vornic::UI::Widgets
