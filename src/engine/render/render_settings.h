#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// The sky, the fog and the light of the run.
struct RenderSettings {
    static void Describe(Fields<RenderSettings>& fields);
    static RenderSettings& Current();

    Asset<Material> sky;  ///< Without one the sky is a clear day's.
    Color fogColor{1, 0.914f, 0.945f};
    float fogStart = 55;
    float fogEnd = 160;         ///< Nothing further from the camera is seen.
    Vec3 sunAngles{52, 42, 0};  ///< The light shines along this rotation's forward.
    bool shadows = true;
    float shadowRange = 42;  ///< How far ahead of the camera they reach. A shorter range is sharper.
};

/// Puts its settings in force when it is enabled. Shadows that have been switched off stay off.
class Atmosphere : public Component {
public:
    static void Describe(Fields<Atmosphere>& fields);

private:
    void OnEnable() override;

    RenderSettings settings;
};

}  // namespace engine
