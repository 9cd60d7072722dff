#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "modes/car_minigame/extension_data.h"

// What changes the surface of a car's body. The immediate forms replay a stored record.

namespace MiniGames::CarMiniGame::Car_Extensions {

/// Paints and stickers. The body has two layers: a new look goes onto the hidden one, and the factor blends over to it.
class CarPainter : public engine::Component {
public:
    static void Describe(engine::Fields<CarPainter>& fields);

    void Paint(float time, const PaintData& data);
    void Cover(float time, const CoverData& data);
    /// Fades the grime that a car starts with into its first colour. Only the first call does anything.
    void Varnish(float time);

    void PaintImmediate(float r, float g, float b, float a);
    void CoverImmediate(int id);
    void VarnishImmediate();
    /// Makes room for the values that its looks set over the body's material, as the car is made.
    void Prepare();

private:
    using Texture = engine::Asset<engine::Sprite>;

    void BlendToLook(const Texture& texture, engine::Color color, float time);
    void BlendFactorTo(float target, float time);
    void ShowLook(const Texture& texture, engine::Color color);

    std::vector<engine::Asset<StickerDoorData>> covers;
    engine::Ref<engine::MeshRenderer> carMesh;
    Texture defaultTexture;
    engine::Color startingPaintColor;

    float _normalizedPaintPercent = 0;  ///< The factor: 0 shows the first layer and 1 the second.
    int _coef = 1;                      ///< The direction of the next blend.
    bool isCarStarterDirt = true;
    engine::Color dullPaint;  ///< Where Varnish brightens the colour from.
    engine::Tween blend;
};

/// Covers the body in foam while the mud dissolves, and rinses the foam off.
class CarWasher : public engine::Component {
public:
    static void Describe(engine::Fields<CarWasher>& fields);

    void Wash(float time);
    void WashImmediate() { mud->Hide(); }
    /// Makes room for the values that a wash sets over the foam's and the mud's materials, as the car is made.
    void Prepare();

private:
    void Rinse();
    void SetFoamOpacity(float opacity);

    engine::Ref<engine::Object> bubble;
    engine::Ref<engine::MeshRenderer> bubbleMesh;
    engine::Asset<engine::Sprite> bubbleOpenTexture;
    engine::Asset<engine::Sprite> bubbleCloseTexture;  ///< Not shown: the foam also dissolves by the one above.
    engine::Ref<engine::Object> mud;
    engine::Ref<engine::MeshRenderer> mudMesh;
    engine::Asset<engine::Sprite> mudCloseTexture;
    std::vector<engine::Ref<engine::ParticleSystem>> cleanRefreshParticle;
    float bubbleCloseTime = 1.5f;

    engine::Color fadeColor;
    engine::Tween foam;
};

/// Spreads mud over the body.
class CarDirtyMaker : public engine::Component {
public:
    static void Describe(engine::Fields<CarDirtyMaker>& fields);

    void GetDirty(float time);
    void DirtyImmediate() { mud->Show(); }
    /// Makes room for the values that spreading mud sets over its material, as the car is made.
    void Prepare();

private:
    engine::Ref<engine::Object> mud;
    engine::Ref<engine::MeshRenderer> mudMesh;
    engine::Asset<engine::Sprite> mudOpenTexture;
};

/// Marks the mud of a body.
class Mud : public engine::Component {};

}  // namespace MiniGames::CarMiniGame::Car_Extensions
