/*
 * Holds the GLSL text of the world's shaders, which WorldShaders compiles with a #define for each
 * wanted feature and kAtmosphere in front. The surface vertex source feeds the surface fragment
 * source or, with DEPTH_ONLY, the empty one; the sky has its own pair. The stages meet by the
 * names of their variables, and world_shaders.cpp sets uniforms by name, so a renaming has to
 * reach every side. kSkyFoot repeats the 0.04 in SkyAt: up to a height of -0.04 rise is 0 and the
 * colour is exactly fogColor, which lets LowestRowOfSky leave out rows.
 */
#pragma once

#include <string_view>

/// The world's shaders. Colours are lit as a screen shows them, which keeps the palette true and the work small.
namespace desktop::glsl {

/// The height of the direction at which SkyAt starts to differ from the fog.
inline constexpr float kSkyFoot = -0.04f;

/// Goes before the surfaces' and the sky's sources.
inline constexpr std::string_view kAtmosphere = R"(
uniform vec3 skyColor;
uniform vec3 horizonColor;
uniform vec3 fogColor;

// By the height of a unit direction. The camera looks down, so the sky has to show its colour close to the horizon.
vec3 SkyAt(float height) {
    float rise = max(height + 0.04, 0.0) * 5.5;
    vec3 low = mix(fogColor, horizonColor, min(rise * 4.0, 1.0));
    return mix(low, skyColor, rise * rise / (0.45 + rise * rise));
}
)";

// placeRows holds the rows of the placement and fills locations 8 to 10, so a vector is multiplied
// from its left. A thin part of radius 0.01 where least is 0.04 moves out by three more radii and
// gets a vCoverage of 0.25. The determinant at the end of vNormal undoes the sign that mirroring
// gives the cofactors, without which a mirrored copy's normals would point inwards. WATER scales
// vUv by the placement's x and z, so a stretched mesh keeps its wave size; it uses rows, and so
// cannot go with DEPTH_ONLY.
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 blendPosition;
layout(location = 5) in vec3 blendNormal;
layout(location = 6) in vec4 tint;
layout(location = 7) in float blend;
layout(location = 8) in mat3x4 placeRows;
layout(location = 11) in vec3 thinOffset;

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform float shadowTexel;  // in the world
uniform vec3 eye;
uniform vec4 textureTransform;
uniform vec4 secondColor;
uniform float waveSize;
uniform vec4 clearingFront;
uniform vec4 clearingFloor;
uniform float widening;  // the least radius of a thin part, in the world, at a depth of 1

out vec4 vColor;
out vec4 vSecondColor;
out vec3 vNormal;
out vec3 vToEye;
out vec3 vFogColor;
out vec3 vShadow;
out vec2 vUv;
out vec3 vLocal;
out vec2 vCleared;
out float vCoverage;

void main() {
    vec3 local = mix(position, blendPosition, blend);
    vec3 world = vec4(local, 1.0) * placeRows;
    gl_Position = worldToClip * vec4(world, 1.0);
#ifndef DEPTH_ONLY
    // A thin part that would fall between the pixels' centres is widened until it cannot, and covers the less for it
    // where it can blend. It moves by less than a pixel. Its offsets are those of the first shape, so a blend stops it.
    vec3 outward = vec4(thinOffset, 0.0) * placeRows;
    float radius = length(outward);
    float least = widening * gl_Position.w;
    vCoverage = 1.0;
    if (radius > 0.0 && radius < least && blend == 0.0) {
        world += outward * (least / radius - 1.0);
        gl_Position = worldToClip * vec4(world, 1.0);
        vCoverage = radius / least;
    }
    // The cofactors keep normals upright under an uneven scale.
    mat3 rows = mat3(placeRows);
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    vNormal = normalize(mix(normal, blendNormal, clamp(blend, 0.0, 1.0)) * cofactors * dot(rows[0], cofactors[0]));
    vColor = color * tint;
    vSecondColor = color * secondColor;
    vToEye = eye - world;
    vFogColor = SkyAt(-normalize(vToEye).y);
    vShadow = (worldToShadow * vec4(world + vNormal * shadowTexel * 0.25, 1.0)).xyz;
    vUv = uv * textureTransform.xy + textureTransform.zw;
    vLocal = local;
    vCleared = vec4(world, 1.0) * mat2x4(clearingFront, clearingFloor);
#endif
#ifdef WATER
    vUv = local.xz * vec2(length(vec3(1, 0, 0) * rows), length(vec3(0, 0, 1) * rows)) / waveSize;
    vFogColor = fogColor;
#endif
}
)";

// Depth is written without help from a fragment shader, so main stays empty. With DEPTH_ONLY the
// vertex source sets nothing but gl_Position, so an input could be read here only if that branch
// wrote it first. Nothing is discarded either: what is drawn with this pair fills its whole
// outline in the shadow map, even where the surface fragment source would cut holes by DISSOLVE or
// CLEARED. Thin parts keep their true radius here, since the widening sits in the part that
// DEPTH_ONLY leaves out.
inline constexpr std::string_view kDepthFragment = "void main() {}";

// The result is colour times alpha, as the blend in UseSurface expects. With covering at 0, alpha
// is written as 0 and fog pulls towards black, so additive light fades out in the distance. With
// solid at 1, alpha cannot fall below 1 before the clearing, and Layer turns an all-zero texel
// white, which shows vColor. A solid with kept at 0.5 compares 8 with each threshold plus 0.5 and
// keeps the 8 pixels of 16 whose threshold is at most 7. Sunlight fades to full from 0.42 off the
// map's centre to about 0.49, just before the map ends.
inline constexpr std::string_view kSurfaceFragment = R"(
uniform sampler2D mainTexture;
uniform sampler2D secondTexture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 toSun;
uniform vec2 fogRamp;
uniform float time;
uniform vec4 emission;
uniform float factor;
uniform float gloss;
uniform float metal;
uniform float solid;     // 1 where a texture's clear parts show the colour beneath them
uniform float covering;  // 0 for additive

in vec4 vColor;
in vec4 vSecondColor;
in vec3 vNormal;
in vec3 vToEye;
in vec3 vFogColor;
in vec3 vShadow;
in vec2 vUv;
in vec3 vLocal;
in vec2 vCleared;
in float vCoverage;
out vec4 pixel;

#ifdef CLEARED
// Each pixel of a 4 by 4 cell in turn, spread as evenly as they can be.
const float kOrderedThresholds[16] = float[](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
#endif
const vec3 kGroundFill = vec3(0.78, 0.69, 0.72);
const vec3 kSkyFill = vec3(0.76, 0.75, 0.86);
const vec3 kSun = vec3(0.21, 0.21, 0.115);
const vec3 kWrappedSun = vec3(0.05, 0.045, 0.035);

// A rounded zigzag from -1 to 1 with period 1: nearly a sine, at a fraction of its cost without a GPU.
vec4 Wave(vec4 x) {
    vec4 ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

vec4 Layer(vec4 color, sampler2D picture) {
    vec4 texel = texture(picture, vUv);
    texel += (1.0 - texel.a) * solid;
    return color * vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

vec4 Albedo(float distance) {
#if defined(WATER)
    vec4 swell = Wave(vUv.yxyx * vec4(0.31, 0.27, 0.113, 0.087) + time * vec4(0.11, -0.09, -0.05, 0.04));
    vec2 bent = vUv + swell.xy * 0.3 + swell.zw * 0.6;
    vec4 ripple = Wave(bent.xyxy * vec4(0.21, 0.47, -0.33, 0.23) + bent.yxyx * vec4(0.17, -0.09, 0.37, 0.13) + time * 0.07);
    float height = ripple.x + ripple.y + ripple.z + ripple.w;
    float foam = clamp((height - 1.9) * 5.0, 0.0, 1.0) * 0.5 + clamp(height * 3.0, 0.0, 1.0) * 0.09;
    return mix(vColor * vec4(vec3(0.97 + 0.025 * (swell.z + swell.w)), 1.0), vSecondColor, foam / (1.0 + distance * 0.012));
#elif defined(ZONE)
    float outside = length(vUv * 2.0 - 1.0) - factor;
    float soft = fwidth(outside);
    float ring = smoothstep(-0.07 - soft, -0.07, outside);
    float fill = 0.4 * smoothstep(-factor - 0.3, 0.0, outside);
    return vec4(vColor.rgb, vColor.a * max(ring, fill) * (1.0 - smoothstep(-soft, 0.0, outside)));
#elif defined(TWO_LAYER)
    return mix(Layer(vColor, mainTexture), Layer(vSecondColor, secondTexture), clamp(factor, 0.0, 1.0));
#elif defined(TEXTURED)
    return Layer(vColor, mainTexture);
#else
    return vColor;
#endif
}

#ifdef DISSOLVE
// The darkest parts of the map go first.
bool IsDissolved() {
#ifdef MAPPED
    float level = texture(secondTexture, vUv).r;
#else
    float level = 0.5 + dot(Wave(vLocal.xyzx * 1.3 + Wave(vLocal.yzxz * 0.9) * 0.3), vec4(0.125));
#endif
    return clamp(level, 0.002, 0.998) < factor;
}
#endif

float Sunlight() {
#ifdef SHADOWED
    // One look-up, which the sampler filters across the four nearest texels of the map.
    float light = texture(shadowMap, vShadow);
    vec3 offCentre = abs(vShadow - 0.5);
    float beyond = clamp((max(offCentre.x, max(offCentre.y, offCentre.z)) - 0.42) * 14.0, 0.0, 1.0);
    return mix(light, 1.0, beyond);
#else
    return 1.0;
#endif
}

vec3 Lit(vec3 albedo, vec3 toEye) {
#ifdef WATER
    return albedo * mix(kSkyFill, vec3(1.0), Sunlight());
#else
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = dot(normal, toSun);
    float direct = clamp(facing * 1.35, 0.0, 1.0);
    float sun = direct * (2.0 - direct) * Sunlight();
    vec3 light = mix(kGroundFill, kSkyFill, normal.y * 0.5 + 0.5) + kWrappedSun * facing + kSun * sun;
    // Shade deepens a colour instead of greying it.
    vec3 color = albedo * light * mix(vec3(1.0), albedo, 0.18 * (1.0 - sun));

    float frontal = dot(normal, toEye);
    float rim = clamp(1.0 - frontal, 0.0, 1.0);
    float highlight = clamp(dot(normal, normalize(toSun + toEye)) * 9.0 - 8.0, 0.0, 1.0);
    highlight *= highlight;
#ifdef METAL
    vec3 mirrored = 2.0 * frontal * normal - toEye;
    float sheen = clamp(mirrored.y * 1.1 + mirrored.x * 0.9 + frontal * 0.6 + 0.6, 0.0, 1.0);
    color = mix(color, albedo * mix(albedo * 0.85, vec3(1.12), sheen), metal * 0.8);
#endif
    return color + (1.0 - color) * (rim * rim * rim * 0.2 + min(highlight * highlight * gloss * 1.3, 1.0) * sun);
#endif
}

void main() {
#ifdef DISSOLVE
    if (IsDissolved()) discard;
#endif
    float distance = length(vToEye);
    vec4 color = Albedo(distance);
#if !defined(UNLIT) && !defined(ZONE)
    color.rgb = Lit(color.rgb, vToEye / distance) + emission.rgb;
#endif
    float fog = clamp(distance * fogRamp.x + fogRamp.y, 0.0, 1.0);
    float alpha = max(color.a * vCoverage, solid);
    pixel = vec4(mix(color.rgb, vFogColor * covering, fog) * alpha, alpha * covering);
#ifdef CLEARED
    float kept = 1.0 - clamp(min(vCleared.x, vCleared.y), 0.0, 1.0);
    if (kept < 0.02) discard;  // rounding would leave specks
    if (solid > 0.5) {
        // A solid fades by leaving out more of its pixels, which needs no sorting. The edges' pass evens out the
        // pattern wherever alpha marks it.
        ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
        if (kept * 16.0 <= kOrderedThresholds[cell.y * 4 + cell.x] + 0.5) discard;
        if (kept < 1.0) pixel.a = 0.0;
    } else {
        pixel *= kept;
    }
#endif
}
)";

/// One triangle that covers the picture, at the far plane.
inline constexpr std::string_view kSkyVertex = R"(
uniform mat4 clipToWorld;
uniform vec3 eye;
out vec3 vDirection;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 far = clipToWorld * gl_Position;
    vDirection = far.xyz - eye * far.w;
}
)";

// vDirection changes length across the triangle and SkyAt needs a unit direction, so it is
// normalized per pixel. At height 0 rise is 0.22, which mixes 88 percent of horizonColor into the
// fog's colour and then about 10 percent of skyColor over that. Star hashes the cell that a
// direction falls in, so a star stays put from frame to frame. Its centre lies 0.3 to 0.7 into the
// cell and its radius stays below 0.22, so it cannot reach a neighbouring cell and one look per
// pixel is enough. Stars reach full strength at a height of 1/14.
inline constexpr std::string_view kSkyFragment = R"(
uniform float stars;
in vec3 vDirection;
out vec4 pixel;

float Star(vec3 direction) {
    vec3 place = direction * 60.0;
    vec3 seed = fract(floor(place) * vec3(0.1031, 0.1137, 0.0973));
    seed += dot(seed, seed.yzx + 33.33);
    vec3 chance = fract((seed.xxy + seed.yzz) * seed.zyx);
    float away = length(fract(place) - 0.3 - 0.4 * chance);
    return clamp((0.22 * chance.x - away) * 14.0, 0.0, 1.0) * clamp(direction.y * 14.0, 0.0, 1.0);
}

void main() {
    vec3 direction = normalize(vDirection);
    vec3 color = SkyAt(direction.y);
#ifdef STARS
    color += stars * Star(direction);
#endif
    pixel = vec4(color, 1.0);
}
)";

}  // namespace desktop::glsl
