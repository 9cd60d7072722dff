#pragma once

#include <optional>

#include "engine/camera/camera.h"

/// Where the preview looks from: the subject's own camera, the place given, or one that takes in all there is to see.
class Viewpoint {
public:
    struct Options {
        std::optional<engine::Vec3> from, at;
        float fieldOfView = 0;  ///< 0 for what suits the kind of view.
        float yaw = -30;
        float pitch = 20;
    };

    /// The subject must be in the scene.
    explicit Viewpoint(const Options& viewOptions);

    /// The picture is of a thing, rather than of what the player would see.
    bool FramesAModel() const;
    /// Chooses the place for the scene as it is now.
    void Frame();
    /// Stands this many degrees round from that place.
    void Orbit(float degrees);

private:
    Options options;
    engine::Ref<engine::Camera> camera;  ///< Empty when the subject's own is used.
    engine::Vec3 eye, target;
};
