#pragma once

#include <functional>
#include <map>

#include "desktop/render/look.h"
#include "desktop/render/shadow_map.h"

namespace desktop {

class SpriteCache;

/// Puts a program in use with all its values set. Each is compiled when it is first needed or rehearsed, with only the
/// features that its look uses.
class WorldShaders {
public:
    WorldShaders(SpriteCache& spriteCache, const ShadowMap& shadows) : sprites(spriteCache), shadowMap(shadows) {}

    void BeginFrame() { ++frame; }
    void UseDepthOnly();
    void UseSky(const View& view);
    /// Also sets blending, depth writing and face culling.
    void UseSurface(const Look& look, const View& view);
    /// Puts the usual kinds of surface in use in turn, and has `draw` draw with each.
    void RehearseSurfaces(const View& view, const std::function<void()>& draw);

private:
    struct Variant {
        gl::Program program;
        std::int64_t setForFrame = 0;
    };

    void UseSurface(const Look& look, unsigned features, const View& view);
    Variant& Use(unsigned features, std::string_view vertexSource, std::string_view fragmentSource);
    void SetFrameValues(const gl::Program& program, const View& view) const;

    SpriteCache& sprites;
    const ShadowMap& shadowMap;
    std::map<unsigned, Variant> variants;
    std::int64_t frame = 0;
};

}  // namespace desktop
