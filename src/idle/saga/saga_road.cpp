/*
 * Samples an endless course of alternating bends and shapes road pieces from the samples. The
 * generator keeps its place between calls to GetSagaPath, so successive stretches join up.
 * SagaRoad uses only the samples' offsets from the first, so where the generator's bends lie does
 * not matter.
 */
#include "idle/saga/saga_road.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/describe/fields.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"

namespace {

constexpr float kMaxSteps = 1000;

}  // namespace

void SagaRoadGenerator::Describe(engine::Fields<SagaRoadGenerator>& fields) {
    ENGINE_FIELDS(fields, leftSpline, rightSpline, deltaStep);
}

void SagaRoadGenerator::InitGenerator() {
    // The first bend is thus a right one. A bend left from before only shifts where the new one
    // lies.
    lastIsLeft = false;
    AddSpline();
}

void SagaRoadGenerator::AddSpline() {
    engine::Spline& next = (lastIsLeft ? leftSpline : rightSpline).Instantiate(Owner());
    if (currentSpline) {
        // Joins the new bend's start to the old one's end, so the old one must still be there.
        next.Owner().Translate(currentSpline->PositionAt(1) - next.PositionAt(0));
        currentSpline->Owner().Destroy();
    }
    lastIsLeft = !lastIsLeft;
    currentSpline = next;
    currentPercent = 0;
}

SagaRoadGenerator::Path SagaRoadGenerator::GetSagaPath(float distance) {
    // Rounds up, so steps never exceed `deltaStep`: 33.635 at 0.5 gives 68 steps of about 0.495
    // and 69 samples.
    const float steps = std::ceil(distance / deltaStep);
    Path samples{currentSpline->Evaluate(currentPercent)};
    for (int step = 0; step < static_cast<int>(std::min(steps, kMaxSteps)); ++step) {
        Advance(distance / steps);
        samples.push_back(currentSpline->Evaluate(currentPercent));
    }
    return samples;
}

void SagaRoadGenerator::Advance(float step) {
    if (const float remaining = currentSpline->Length(currentPercent, 1); remaining < step) {
        // The rest of the step goes on into the new bend. One call crosses one joint at most, so a
        // bend must be longer than a step.
        step -= remaining;
        AddSpline();
    }
    currentPercent = currentSpline->Travel(currentPercent, step);
}

void SagaRoad::Describe(engine::Fields<SagaRoad>& fields) {
    ENGINE_FIELDS(fields, CloudsParent, comptuter, roadRenderer);
}

engine::Spline& SagaRoad::InitRoad(std::span<const engine::SplineSample> samples, engine::Vec3 startPosition) {
    Owner().SetPosition(startPosition);
    std::vector<engine::Vec3> points;
    engine::Vec3 sum;
    for (const engine::SplineSample& sample : samples) {
        // Samples at z 10 and 10.5 with a start at z 40 give points at 40 and 40.5. At least one
        // sample is needed.
        points.push_back(startPosition + (sample.position - samples.front().position));
        sum += points.back();
    }
    comptuter->SetPoints(points);
    ScatterClouds(sum / static_cast<float>(points.size()));
    return *comptuter;
}

void SagaRoad::ScatterClouds(engine::Vec3 centre) {
    CloudsParent->SetPosition({centre.x, CloudsParent->Position().y, centre.z});
    for (engine::Object* cloud : CloudsParent->Children()) {
        cloud->SetLocalAngles({0, static_cast<float>(engine::Random().Range(-180, 180)), 0});
    }
}

void SagaRoad::UpdateMaterials(engine::Asset<engine::Material> open, const engine::Asset<engine::Material>& disabled,
                               bool isOpenRoad) {
    // Kept for a locked piece too: OpenRoad puts it on later, and the manager finds the sky by it.
    openMaterial = std::move(open);
    roadRenderer->SetMaterial(isOpenRoad ? openMaterial : disabled);
}

void SagaRoad::OpenRoad() {
    engine::Log::Info("road opened");
    roadRenderer->SetMaterial(openMaterial);
}
