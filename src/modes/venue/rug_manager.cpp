/*
 * Dresses the aisle rug in the game's theme and unrolls it towards the finish, with the roll
 * moving ahead and shrinking. Prepare makes a floor material for each option, and OnCreate takes
 * the one at the theme's index. OpenRug then runs tweens of the same length and ease, which keeps
 * the floor's edge and the roll together.
 */
#include "modes/venue/rug_manager.h"

#include <algorithm>

#include "engine/describe/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/flow/game_manager.h"

namespace {

constexpr float kPatternsPerUnit = 0.25f;
constexpr engine::Vec3 kSpentRollScale{1, 0.2f, 0.2f};

}  // namespace

void RugMaterialOption::Describe(engine::Fields<RugMaterialOption>& fields) {
    ENGINE_FIELDS(fields, theme, floorMaterial, cylinderMaterial);
}

void RugManager::Describe(engine::Fields<RugManager>& fields) {
    ENGINE_FIELDS(fields, cylinder, floor, openSpeed, openEase, materialOptions, perShapeDistance);
}

void RugManager::OnCreate() {
    const GameTheme theme = GameManager::Instance().GetGameTheme();
    const auto option = std::ranges::find(materialOptions, theme, &RugMaterialOption::theme);
    // A theme without an option leaves the materials as they are.
    if (option == materialOptions.end()) return;
    const auto index = static_cast<std::size_t>(option - materialOptions.begin());
    // The copy that unrolling would make of the theme's floor, when one was made ahead.
    engine::Asset<engine::Material> own = index < ownFloors.size() ? std::move(ownFloors[index]) : nullptr;
    floor->SetMaterial(own ? std::move(own) : option->floorMaterial);
    cylinder->SetAllMaterials(option->cylinderMaterial);
}

void RugManager::Prepare() {
    floor->PrepareSlots(1);
    cylinder->PrepareSlots(cylinder->mesh ? static_cast<int>(cylinder->mesh->slots.size()) : 1);
    ownFloors.clear();
    ownFloors.reserve(materialOptions.size());
    for (const RugMaterialOption& option : materialOptions) {
        if (!option.floorMaterial) {
            // An empty place keeps the later floors at the index of their option.
            ownFloors.emplace_back();
            continue;
        }
        auto own = std::make_shared<engine::Material>(*option.floorMaterial);
        own->Reserve(1);  // the pattern's scale
        ownFloors.push_back(std::move(own));
    }
}

void RugManager::OpenRug(engine::Vec3 finishPoint) {
    // Only the way along the rug's forward counts, so a finish point off to the side does not
    // lengthen it. At the default speed of 20, a distance of 60 takes 3 seconds.
    const float distance = std::abs(glm::dot(finishPoint - Owner().Position(), Owner().Forward()));
    const float seconds = distance / openSpeed;

    engine::Tweens::Value(this, 0, distance / perShapeDistance, seconds, [this](float weight) {
        UnrollTo(weight);
    }).SetEase(openEase);

    engine::Object& roll = cylinder->Owner();
    engine::Tweens::Scale(roll, kSpentRollScale, seconds).SetEase(openEase);
    engine::Tweens::Move(roll, roll.Position() + roll.Forward() * distance, seconds)
        .SetEase(openEase)
        .OnComplete([&roll] { roll.Hide(); });
}

void RugManager::UnrollTo(float weight) {
    floor->blendWeight = weight;
    // At the default 5 per unit, a weight of 12 makes the floor 61 long, which gives 15.25
    // repeats. The repeats grow with the length, so the pattern is not stretched.
    floor->OwnMaterial().SetTextureScale({1, (perShapeDistance * weight + 1) * kPatternsPerUnit});
}
