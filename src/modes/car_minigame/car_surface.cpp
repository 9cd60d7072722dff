/*
 * Changes a car's look by writing values over its materials and tweening a factor. The painter
 * blends between two texture layers: a new look is written to the one out of sight, and the factor
 * then moves to it. The washer and the dirty maker run one shared mud dissolve in opposite
 * directions, and the washer adds foam that fades in and is then rinsed away. The immediate calls
 * set an end state without a tween.
 */
#include "modes/car_minigame/car_surface.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace MiniGames::CarMiniGame::Car_Extensions {

using engine::Color;
namespace Tweens = engine::Tweens;

namespace {

constexpr std::string_view Factor = "_Factor";
constexpr std::string_view MainTexture = "_MainTex";
constexpr std::string_view ColorM = "_Color";
constexpr std::string_view SecondTexture = "_SecondTex";
constexpr std::string_view ColorS = "_ColorS";
constexpr std::string_view DissolveMap = "_DissolveMap";

/// How much of the second layer, the grime, an unwashed car shows.
constexpr float kStarterDirtFactor = 0.6f;

/// Takes over from whatever was spreading or dissolving the mud. At factor 0 it is whole, and at 1 gone.
engine::Tween DissolveMud(engine::MeshRenderer& mudMesh, const engine::Asset<engine::Sprite>& map, float from, float to,
                          float time) {
    const auto setFactor = [&mudMesh](float factor) { mudMesh.Overrides().SetFloat(Factor, factor); };
    // The mesh is the tween's key, so a wash and a new splash on the same mesh replace each other
    // instead of both writing the factor.
    Tweens::Kill(&mudMesh);
    mudMesh.Overrides().SetTexture(DissolveMap, map);
    setFactor(from);
    return Tweens::Value(&mudMesh, from, to, time, setFactor);
}

}  // namespace

void CarPainter::Describe(engine::Fields<CarPainter>& fields) {
    ENGINE_FIELDS(fields, covers, carMesh, defaultTexture, startingPaintColor);
}

void CarPainter::Paint(float time, const PaintData& data) {
    BlendToLook(defaultTexture, data.PaintColor, time);
}

void CarPainter::Cover(float time, const CoverData& data) {
    BlendToLook(data.CoverTexture, engine::kWhite, time);
}

void CarPainter::BlendToLook(const Texture& texture, Color color, float time) {
    engine::MaterialProperties& block = carMesh->Overrides();
    // On a first paint the factor is 0 and _coef 1: the look goes to the second layer and the
    // blend runs to 1. The next look then finds factor 1 and _coef -1, goes to the first layer and
    // blends back to 0.
    if (engine::Approximately(_normalizedPaintPercent, 0)) {
        block.SetTexture(SecondTexture, texture);
        block.SetColor(ColorS, color);
    } else if (engine::Approximately(_normalizedPaintPercent, 1)) {
        block.SetTexture(MainTexture, texture);
        block.SetColor(ColorM, color);
    }
    BlendFactorTo(_coef > 0 ? 1 : 0, time);
    _coef = -_coef;
}

// `time` is for the whole way from one layer to the other.
void CarPainter::BlendFactorTo(float target, float time) {
    const auto setFactor = [this](float factor) {
        _normalizedPaintPercent = factor;
        carMesh->Overrides().SetFloat(Factor, factor);
    };
    const float from = _normalizedPaintPercent;
    // Varnish changes the percentage without touching the mesh, so the starting factor has to
    // reach the mesh here.
    setFactor(from);
    blend.Kill();
    // Keeps the speed the same from any start: a way of 0.6 with a time of 2 takes 1.2 seconds.
    blend = Tweens::Value(this, from, target, std::abs(target - from) * time, setFactor).SetEase(engine::Ease::Linear);
}

void CarPainter::Varnish(float time) {
    if (!std::exchange(isCarStarterDirt, false)) return;
    _coef = -1;
    _normalizedPaintPercent = kStarterDirtFactor;
    BlendFactorTo(0, time);
    // The blend ends with the first layer in view, so the next look must head for the second.
    blend.OnComplete([this] { _coef = 1; });

    // Read before the tween starts, since brighten overwrites this same colour and needs a fixed
    // one to start from.
    dullPaint = carMesh->Overrides().GetColor(ColorM, carMesh->SharedMaterial()->GetColor(ColorM));
    const auto brighten = [this](float share) {
        carMesh->Overrides().SetColor(ColorM, engine::Lerp(dullPaint, startingPaintColor, share));
    };
    // Lasts as long as the blend from 0.6 to 0, so that colour and grime finish together.
    Tweens::Value(this, 0.0f, 1.0f, kStarterDirtFactor * time, brighten).SetEase(engine::Ease::Linear);
}

void CarPainter::Prepare() {
    carMesh->PrepareOverrides(5);  // both textures, both colours and the factor
}

void CarPainter::PaintImmediate(float r, float g, float b, float a) {
    ShowLook(defaultTexture, {r, g, b, a});
}

void CarPainter::CoverImmediate(int id) {
    const auto cover = std::ranges::find(covers, id, &StickerDoorData::id);
    if (cover != covers.end()) ShowLook((*cover)->carCoverTexture, engine::kWhite);
}

void CarPainter::VarnishImmediate() {
    carMesh->Overrides().SetFloat(Factor, 0);
    carMesh->Overrides().SetColor(ColorM, startingPaintColor);
}

void CarPainter::ShowLook(const Texture& texture, Color color) {
    // Writes the factor to the mesh but not to _normalizedPaintPercent, so it suits a fresh body,
    // where that is still 0 and the two agree.
    engine::MaterialProperties& block = carMesh->Overrides();
    block.SetFloat(Factor, 0);
    block.SetTexture(MainTexture, texture);
    block.SetColor(ColorM, color);
}

void CarWasher::Describe(engine::Fields<CarWasher>& fields) {
    ENGINE_FIELDS(fields, bubble, bubbleMesh, bubbleOpenTexture, bubbleCloseTexture, mud, mudMesh, mudCloseTexture,
                  cleanRefreshParticle, bubbleCloseTime);
}

void CarWasher::Prepare() {
    bubbleMesh->PrepareOverrides(3);  // the factor, the dissolving map and the colour
    mudMesh->PrepareOverrides(2);     // the factor and the dissolving map
}

void CarWasher::Wash(float time) {
    // Hidden once it is gone, or the next wash would begin by showing it again.
    DissolveMud(*mudMesh, mudCloseTexture, 0, 1, time).OnComplete([this] { mud->Hide(); });

    bubble->Show();
    bubbleMesh->Overrides().SetFloat(Factor, 0);
    bubbleMesh->Overrides().SetTexture(DissolveMap, bubbleOpenTexture);
    SetFoamOpacity(0);
    // The fading in and the rinse share this handle, so whichever is running stops before a new
    // wash takes over.
    foam.Kill();
    foam = Tweens::Value(this, 0.0f, 1.0f, time, [this](float opacity) { SetFoamOpacity(opacity); });
    foam.OnComplete([this] { Rinse(); });
}

void CarWasher::Rinse() {
    for (const auto& sparkle : cleanRefreshParticle) sparkle->Play();
    // At gone 0.25 the factor is 0.25 and the opacity 0.75. After a wash of 2 seconds and the
    // default bubbleCloseTime, the foam is hidden at 3.5 seconds.
    foam = Tweens::Value(this, 0.0f, 1.0f, bubbleCloseTime, [this](float gone) {
        bubbleMesh->Overrides().SetFloat(Factor, gone);
        SetFoamOpacity(1 - gone);
    });
    foam.OnComplete([this] { bubble->Hide(); });
}

void CarWasher::SetFoamOpacity(float opacity) {
    fadeColor.a = opacity;
    bubbleMesh->Overrides().SetColor(ColorM, fadeColor);
}

void CarDirtyMaker::Describe(engine::Fields<CarDirtyMaker>& fields) {
    ENGINE_FIELDS(fields, mud, mudMesh, mudOpenTexture);
}

void CarDirtyMaker::Prepare() {
    mudMesh->PrepareOverrides(2);  // the factor and the dissolving map
}

void CarDirtyMaker::GetDirty(float time) {
    // A finished wash has hidden the mud, so it must be shown again for the spreading to be seen.
    mud->Show();
    DissolveMud(*mudMesh, mudOpenTexture, 1, 0, time);
}

}  // namespace MiniGames::CarMiniGame::Car_Extensions
