#pragma once

#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

namespace engine {

class Material;

/// One living particle: in the world when its system is in world space, else relative to the system's object.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size = 0;      ///< The side of its square, now.
    float rotation = 0;  ///< Degrees, clockwise as seen from the front (from above when lying flat).
    Color color;         ///< Now.

    float age = 0;
    float lifetime = 0;
    float spin = 0;
    float startSize = 0;
    Color startColor;
};

/// A number drawn anew for each particle. In content it is one number or `[low, high]`.
struct RandomRange {
    static void Describe(Fields<RandomRange>& fields);

    float low = 0;
    float high = low;
};

/// Emits and moves small sprites. Play, Stop and Clear also act on the systems below its object.
/// Those that have played are listed by RunningSet<ParticleSystem>. Hiding one stops and clears it.
class ParticleSystem : public Component {
public:
    ENGINE_MEMBER_ENUM(Shape, Point, Sphere, Cone, Box, Circle);
    ENGINE_MEMBER_ENUM(Facing, Camera, Flat, Velocity);

    static void Describe(Fields<ParticleSystem>& fields);
    /// The engine's step.
    static void StepAll();

    /// Starts emitting from the beginning; a looping system that is emitting just goes on. Not while hidden.
    void Play();
    /// Stops emitting. Living particles finish by themselves.
    void Stop();
    /// Removes the living particles.
    void Clear();
    /// Emitting, or some of its particles may still live. It is the same whether or not anything is drawn.
    bool IsPlaying() const { return emitting || secondsToDieOut > 0; }
    bool IsEmitting() const { return emitting; }

    /// The first, where there are several to choose from.
    Color StartColor() const { return colors.front(); }
    void SetStartColor(Color color) { colors.assign(1, color); }
    void SetColorOverLife(const Gradient& gradient) { colorOverLife = gradient; }
    /// In degrees.
    void SetStartRotation(float angle) { rotation = {angle}; }

    // What drawing needs.

    /// Its "_MainTex" is the particles' texture; without one they are soft round dots. Never null.
    const Asset<Material>& SharedMaterial();
    /// Always empty in a run without a display.
    std::span<const Particle> Particles() const { return particles; }
    bool IsInWorldSpace() const { return worldSpace; }
    bool IsLooping() const { return loop; }
    Facing GetFacing() const { return facing; }
    /// Facing::Velocity makes a particle longer by the way it travels in this many seconds.
    float Stretch() const { return stretch; }
    bool IsAdditive() const { return additive; }

private:
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        float time = 0;
        int count = 0;
    };

    static void Read(ParticleSystem& system, const ContentValue& value);

    void OnEnable() override;
    void OnDisable() override;

    void StartEmitting();
    void StopEmitting() { emitting = false; }
    void RemoveParticles();
    void ForSelfAndBelow(Object& object, void (ParticleSystem::*action)());

    void Step(float seconds, bool seen);
    /// Moves the system's clock on, and gives the number of particles that have become due.
    int AdvanceEmission(float seconds, float distance);
    int BurstsBetween(float from, float to) const;
    Vec3 TakeTravel();
    void MoveParticles(float seconds);
    /// `travelled` is how far the object has moved in the world since the last step.
    void Emit(int count, Vec3 travelled);
    /// A place and a direction, relative to the object.
    Ray RandomStart() const;
    void ApplyAge(Particle& particle) const;

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = false;
    float rate = 0;  ///< Particles a second.
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    Shape shape = Shape::Point;
    float radius = 0;
    float angle = 25;  ///< Between a cone's axis and its side.
    Vec3 box{1};

    RandomRange lifetime{1};
    RandomRange speed{1};
    RandomRange size{0.2f};
    RandomRange rotation;
    RandomRange spin;   ///< Degrees a second.
    float gravity = 0;  ///< Downward acceleration.
    float drag = 0;     ///< Speed falls by the factor e this many times a second.
    std::vector<Color> colors{kWhite};
    Curve sizeOverLife{1};
    Gradient colorOverLife;

    bool worldSpace = false;
    Facing facing = Facing::Camera;
    float stretch = 0.05f;
    bool additive = false;
    Asset<Material> material;

    std::vector<Particle> particles;
    bool emitting = false;
    float clock = 0;  ///< Within the present loop; negative during the delay.
    float owed = 0;   ///< The fraction of a particle that the rates have built up.
    float secondsToDieOut = 0;
    std::optional<Vec3> lastPosition;
    RunningSet<ParticleSystem>::Membership membership;
};

}  // namespace engine
