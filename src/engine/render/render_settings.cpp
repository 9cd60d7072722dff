/*
 * Holds one RenderSettings for the run, which each Atmosphere overwrites as it is enabled.
 */
#include "engine/render/render_settings.h"

#include "engine/content/content_value.h"

namespace engine {

void RenderSettings::Describe(Fields<RenderSettings>& fields) {
    ENGINE_FIELDS(fields, sky, fogColor, fogStart, fogEnd, sunAngles, shadows, shadowRange);
}

RenderSettings& RenderSettings::Current() {
    return RunSingleton<RenderSettings>();
}

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    ENGINE_FIELDS(fields, settings);
}

void Atmosphere::OnEnable() {
    RenderSettings& current = RenderSettings::Current();
    // Worked out before the assignment below, which overwrites the current flag. Once it is false,
    // no Atmosphere turns it back on.
    const bool shadows = current.shadows && settings.shadows;
    current = settings;
    current.shadows = shadows;
}

}  // namespace engine
