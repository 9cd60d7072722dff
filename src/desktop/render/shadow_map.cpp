#include "desktop/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_settings.h"

namespace desktop {
namespace {

using namespace engine;

/// How far from a thing its shadow is looked for.
constexpr float kLongestShadow = 5;
/// As parts of the range: how far ahead of the camera the map's centre lies, and how deep it is along the light.
constexpr float kCentreAhead = 0.42f;
constexpr float kHalfDepth = 1;

}  // namespace

ShadowMap::ShadowMap() : depth({kSide, kSide}, GL_DEPTH_COMPONENT16) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &interruptedFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, interruptedFramebuffer);
}

void ShadowMap::Aim(const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    const Quat sun = Euler(settings.sunAngles);
    const float range = std::max(settings.shadowRange, 1.0f);
    toSun = sun * -kForward;
    texelSize = range / kSide;

    // The map moves by whole texels, so that shadows' edges do not crawl as the camera runs.
    const Vec3 wanted = glm::inverse(sun) * (view.eye + view.forward * range * kCentreAhead);
    const Vec3 centre = glm::round(wanted / texelSize) * texelSize;
    const Vec3 extents = Vec3{0.5f, 0.5f, kHalfDepth} * range;
    worldToClip = glm::translate(glm::scale(Mat4(1), 1.0f / extents), -centre) * glm::mat4_cast(glm::inverse(sun));
    frustum = Frustum(worldToClip);
}

bool ShadowMap::Needs(const Bounds& caster, const View& view) const {
    if (glm::length(caster.extents) < 2 * texelSize) return false;
    const Vec3 halfWay = toSun * (-kLongestShadow / 2);
    return frustum.Touches(caster) && view.Sees({caster.center + halfWay, caster.extents + glm::abs(halfWay)});
}

void ShadowMap::BeginDrawing() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &interruptedFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, kSide, kSide);
    glClear(GL_DEPTH_BUFFER_BIT);
    // With only the far sides in the map, no lit surface can shade itself.
    glCullFace(GL_FRONT);
}

void ShadowMap::EndDrawing(glm::ivec2 viewport) const {
    glCullFace(GL_BACK);
    glBindFramebuffer(GL_FRAMEBUFFER, interruptedFramebuffer);
    glViewport(0, 0, viewport.x, viewport.y);
}

Mat4 ShadowMap::WorldToTexture() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToClip;
}

}  // namespace desktop
