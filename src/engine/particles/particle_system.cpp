/*
 * Emits, moves and ages particles for effects described in content. Each frame StepAll steps the
 * playing systems: Step first ages and moves the living particles, then AdvanceEmission works out
 * how many are due, and Emit creates them. Without a display the emission clock still runs but no
 * particles are made. Play, Stop and Clear act on the owner and the active objects below it.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/content/content_value.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "engine/render/material.h"

namespace engine {
namespace {

/// Apart from the game's generator, so that drawing or not drawing never changes a run.
struct ParticleGenerator : RandomGenerator {};

RandomGenerator& Chance() {
    return RunSingleton<ParticleGenerator>();
}

float Draw(RandomRange range) {
    return Chance().Range(range.low, range.high);
}

Vec3 RandomLevelDirection() {
    const float radians = Chance().Range(0.0f, 2 * kPi);
    return {std::cos(radians), 0, std::sin(radians)};
}

}  // namespace

void RandomRange::Describe(Fields<RandomRange>& fields) {
    fields.ReadWith([](RandomRange& range, const ContentValue& value) {
        const Vec2 ends = value.As<Vec2>();
        // The ends may be given in either order; sorting them lets Read test only the low end of
        // the lifetime.
        range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
    });
}

void ParticleSystem::Burst::Describe(Fields<Burst>& fields) {
    ENGINE_FIELDS(fields, time, count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    ENGINE_FIELDS(fields, duration, delay, loop, playOnEnable, rate, rateOverDistance, bursts, maxParticles);
    ENGINE_FIELDS(fields, shape, radius, angle, box);
    ENGINE_FIELDS(fields, lifetime, speed, size, rotation, spin, gravity, drag, colors, sizeOverLife, colorOverLife);
    ENGINE_FIELDS(fields, worldSpace, facing, stretch, additive, material);
    fields.ReadWith(&ParticleSystem::Read);
}

void ParticleSystem::Read(ParticleSystem& system, const ContentValue& value) {
    value.ReadFields(system, {"burst", "color", "sprite"});
    // The short form is one burst at time 0, added to those already in bursts.
    if (const auto burst = value.Find("burst")) system.bursts.push_back({0, burst->As<int>()});
    if (const auto color = value.Find("color")) {
        // A list of numbers such as [1, 0, 0] is one colour, while a list holding anything else is
        // a set to pick from.
        const bool several = color->IsList() && !std::ranges::all_of(color->Items(), &ContentValue::IsNumber);
        system.colors = several ? color->As<std::vector<Color>>() : std::vector{color->As<Color>()};
    }
    if (const auto sprite = value.Find("sprite")) {
        if (system.material) sprite->Fail("give either a sprite or a material");
        // There is no material at this point, so SharedMaterial creates an unlit, alpha-blended
        // one to carry the sprite.
        system.SharedMaterial()->SetTexture("_MainTex", sprite->As<Asset<Sprite>>());
    }

    // Both are divisors later: the duration wraps the clock and the lifetime scales the age.
    if (system.duration <= 0 || system.lifetime.low <= 0) value.Fail("duration and lifetime must be above 0");
    if (system.colors.empty() || system.maxParticles < 1) value.Fail("a colour and room for a particle are needed");
    // Times within the duration let the wrapped clock reach each burst in a cycle.
    for (const Burst& burst : system.bursts) {
        if (burst.time < 0 || burst.time >= system.duration) value.Fail("a burst must lie within the duration");
    }
}

void ParticleSystem::StepAll() {
    const float seconds = Time::Delta();
    const bool seen = RunHost().display != nullptr;
    RunningSet<ParticleSystem>::ForEach([&](ParticleSystem& system) {
        if (system.IsPlaying()) system.Step(seconds, seen);
    });
}

void ParticleSystem::Play() {
    ForSelfAndBelow(Owner(), &ParticleSystem::StartEmitting);
}

void ParticleSystem::Stop() {
    ForSelfAndBelow(Owner(), &ParticleSystem::StopEmitting);
}

void ParticleSystem::Clear() {
    ForSelfAndBelow(Owner(), &ParticleSystem::RemoveParticles);
}

const Asset<Material>& ParticleSystem::SharedMaterial() {
    if (!material) {
        material = std::make_shared<Material>();
        material->shader = Shader::Unlit;
        material->blending = Blending::Alpha;
    }
    return material;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // Affects this system alone, whereas Stop and Clear would reach those below as well.
    StopEmitting();
    RemoveParticles();
}

void ParticleSystem::StartEmitting() {
    // A looping system that already emits carries on undisturbed. One that doesn't loop starts
    // over, and its living particles stay.
    if (!IsEnabled() || (emitting && loop)) return;
    emitting = true;
    // A negative clock is the delay still to wait; emission begins once it passes 0.
    clock = -delay;
    owed = 0;
    lastPosition.reset();
    membership.Join(*this);
}

void ParticleSystem::RemoveParticles() {
    particles.clear();
    secondsToDieOut = 0;
}

void ParticleSystem::ForSelfAndBelow(Object& object, void (ParticleSystem::*action)()) {
    // An inactive object also cuts off everything below it.
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
        if (auto* system = ComponentAs<ParticleSystem>(component.get())) (system->*action)();
    }
    for (Object* child : object.Children()) ForSelfAndBelow(*child, action);
}

void ParticleSystem::Step(float seconds, bool seen) {
    secondsToDieOut -= seconds;
    // The timer restarts at the longest lifetime with each emission, so by the time it runs out
    // even the newest particle has expired.
    if (secondsToDieOut <= 0) RemoveParticles();
    if (!particles.empty()) MoveParticles(seconds);
    if (!emitting) return;

    // TakeTravel moves its reference point, so it is called at most once per step; a second call
    // would return zero.
    const Vec3 travelled = rateOverDistance > 0 || (seen && worldSpace) ? TakeTravel() : Vec3();
    const int due = AdvanceEmission(seconds, glm::length(travelled));
    if (due <= 0) return;
    // Set even when nothing is drawn, so the system takes equally long to die out with or without
    // a display.
    secondsToDieOut = lifetime.high;
    if (seen) Emit(due, travelled);
}

Vec3 ParticleSystem::TakeTravel() {
    const Vec3 position = Owner().Position();
    // The first call after a start has no earlier position and returns zero, so a moved object
    // doesn't leave a trail from its old place.
    return position - std::exchange(lastPosition, position).value_or(position);
}

int ParticleSystem::AdvanceEmission(float seconds, float distance) {
    // Leaves the delay out of the emitting time: a clock going from -0.5 to 0.1 counts only 0.1
    // seconds.
    const float before = std::max(clock, 0.0f);
    clock += seconds;
    if (clock <= 0) return 0;

    owed += rate * ((loop ? clock : std::min(clock, duration)) - before) + rateOverDistance * distance;
    int due = FloorToInt(owed);
    // The fraction is kept for later. At rate 10 and steps of 0.25 seconds, 2.5 are owed: 2 come
    // out now, and the next step owes 3.
    owed = glm::fract(owed);
    due += BurstsBetween(before, clock);
    if (clock >= duration) {
        emitting = loop;
        clock = std::fmod(clock, duration);
        // Picks up bursts after the wrap. With duration 1, a step from 0.75 to 1.25 covers the end
        // of the cycle above and 0 to 0.25 here.
        if (loop) due += BurstsBetween(0, clock);
    }
    return due;
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = 0;
    for (const Burst& burst : bursts) {
        // The start is included and the end is not, so neighbouring steps never fire the same
        // burst twice, and one at time 0 fires in the first step.
        if (burst.time >= from && burst.time < to) count += burst.count;
    }
    return count;
}

void ParticleSystem::MoveParticles(float seconds) {
    // Particles outside world space move in the object's own frame, so world down is turned into
    // that frame and they still fall straight when the object is tilted.
    const Vec3 down = worldSpace || gravity == 0 ? -kUp : glm::inverse(Owner().Rotation()) * -kUp;
    const Vec3 pull = down * (gravity * seconds);
    // Exponential decay makes drag independent of the frame rate: two half steps keep the same
    // share of speed as one whole step.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        ApplyAge(particle);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count, Vec3 travelled) {
    particles.reserve(static_cast<std::size_t>(maxParticles));
    // Particles beyond the room left are dropped, not owed. Capping here also lets the spread
    // below use the number really made.
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        const Ray start = RandomStart();
        Particle particle{.position = start.origin,
                          .velocity = start.direction * Draw(speed),
                          .rotation = Draw(rotation),
                          .lifetime = Draw(lifetime),
                          .spin = Draw(spin),
                          .startSize = Draw(size),
                          .startColor = Chance().Pick(colors)};
        if (worldSpace) {
            // Spread along the way the object came, so that a trail has no gaps at a low frame rate.
            const float behind = static_cast<float>(i) / static_cast<float>(count);
            // Only the x scale is used, for speed and size alike, so an uneven scale doesn't
            // distort them.
            const float scale = std::abs(Owner().WorldScale().x);
            particle.position = Owner().ToWorld(particle.position) - travelled * behind;
            particle.velocity = Owner().Rotation() * particle.velocity * scale;
            particle.startSize *= scale;
        }
        ApplyAge(particle);
        particles.push_back(particle);
    }
}

Ray ParticleSystem::RandomStart() const {
    switch (shape) {
        case Shape::Point: break;
        case Shape::Sphere: {
            const Vec3 outwards = Chance().OnUnitSphere();
            // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a
            // draw of 0.125 lands at half the radius.
            return {outwards * (radius * std::cbrt(Chance().Value())), outwards};
        }
        case Shape::Cone: {
            const Vec3 outwards = RandomLevelDirection();
            // The square root spreads starts evenly over the base disc. The same share sets the
            // tilt, so the centre shoots straight up and the rim leans by the full angle; a draw
            // of 0.25 gives half of both.
            const float offAxis = std::sqrt(Chance().Value());
            const float tilt = angle * offAxis * kDegToRad;
            return {outwards * (radius * offAxis), kUp * std::cos(tilt) + outwards * std::sin(tilt)};
        }
        // Draws from 0 to 1 are shifted to -0.5 to 0.5, so box is the full size around the centre.
        case Shape::Box: return {(Vec3{Chance().Value(), Chance().Value(), Chance().Value()} - 0.5f) * box, kUp};
        case Shape::Circle: {
            const Vec3 outwards = RandomLevelDirection();
            return {outwards * radius, outwards};
        }
    }
    // Reached by Shape::Point: the particle starts at the origin in a random direction.
    return {Vec3(), Chance().OnUnitSphere()};
}

void ParticleSystem::ApplyAge(Particle& particle) const {
    // Runs from 0 at birth towards 1 at the end of life, which is the time both curves are
    // evaluated at. Size and colour are recomputed from their start values, so changes don't build
    // up from step to step.
    const float share = particle.age / particle.lifetime;
    particle.size = particle.startSize * sizeOverLife.Evaluate(share);
    particle.color = particle.startColor * colorOverLife.Evaluate(share);
}

}  // namespace engine
