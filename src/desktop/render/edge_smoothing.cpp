#include "desktop/render/edge_smoothing.h"

#include <fmt/format.h>

namespace desktop {
namespace {

/// What the first pass leaves in the depth buffer of each pixel. The later passes draw nearer than what they are for,
/// so that the depth test keeps each to its pixels and a driver without a GPU skips every block of pixels without one.
constexpr float kFading = 0, kOnAnEdge = 0.5f, kPlain = 1;
constexpr float kEdgesDepth = 0.75f, kFadesDepth = 0.25f;

constexpr std::string_view kVertexShader = R"(
uniform float depth;

void main() {
    gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, depth * 2.0 - 1.0, 1.0);
}
)";

// A driver without a GPU runs every branch of a shader that any pixel of a block takes, so each pass keeps to one job.
constexpr std::string_view kPixelAndNeighbours = R"(
uniform sampler2D picture;
uniform vec2 texel;
uniform ivec2 lastPixel;
out vec4 pixel;

// How far apart brightnesses must be to make an edge: at least this much, and at least this part of the brightest.
const float kLeastContrast = 0.05;
const float kContrastShare = 0.125;
const float kWhole = 0.999;

float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

vec4 middleColor, upColor, downColor, leftColor, rightColor;
float middle, up, down, left, right;

// Plain reads of this pixel and its four neighbours, unfiltered: the cheapest reads there are, and most pixels need no
// more than these to show they are on no edge.
void ReadPixelAndNeighbours() {
    ivec2 cell = ivec2(gl_FragCoord.xy);
    middleColor = texelFetch(picture, cell, 0);
    // The picture's border pixels stand in for what lies beyond them.
    ivec2 low = max(cell - 1, ivec2(0));
    ivec2 high = min(cell + 1, lastPixel);
    upColor = texelFetch(picture, ivec2(cell.x, high.y), 0);
    downColor = texelFetch(picture, ivec2(cell.x, low.y), 0);
    leftColor = texelFetch(picture, ivec2(low.x, cell.y), 0);
    rightColor = texelFetch(picture, ivec2(high.x, cell.y), 0);
    middle = Brightness(middleColor);
    up = Brightness(upColor);
    down = Brightness(downColor);
    left = Brightness(leftColor);
    right = Brightness(rightColor);
}

bool IsOnAnEdge() {
    float darkest = min(middle, min(min(up, down), min(left, right)));
    float brightest = max(middle, max(max(up, down), max(left, right)));
    return brightest - darkest >= max(kLeastContrast, brightest * kContrastShare);
}

// Near the pixels of a fading solid, alpha is below 1.
bool IsFading() {
    vec4 alphas = vec4(upColor.a, downColor.a, leftColor.a, rightColor.a);
    return min(middleColor.a, min(min(alphas.x, alphas.y), min(alphas.z, alphas.w))) < kWhole;
}
)";

// Copies every pixel and marks in depth which of the later passes it needs.
constexpr std::string_view kMarking = R"(
uniform float fading;
uniform float onAnEdge;
uniform float plain;

void main() {
    ReadPixelAndNeighbours();
    pixel = middleColor;
    gl_FragDepth = IsFading() ? fading : IsOnAnEdge() ? onAnEdge : plain;
}
)";

// Each pixel on an edge takes in some of its neighbour across the edge, as much as the edge's line, found by following
// the edge to its ends, covers of it.
constexpr std::string_view kSmoothing = R"(
// How far, in pixels, each step goes along an edge in search of its end.
const int kSteps = 6;
const float kStrides[kSteps] = float[](1.0, 1.0, 1.5, 2.0, 2.0, 4.0);

float At(vec2 place) {
    return Brightness(texture(picture, place));
}

void main() {
    ReadPixelAndNeighbours();
    // Fading pixels come here too, and the next pass draws them again.
    if (!IsOnAnEdge()) discard;
    vec2 place = gl_FragCoord.xy * texel;

    // An edge that runs across the picture changes the brightness from row to row more than from column to column.
    bool runsAcross = abs(up - middle) + abs(down - middle) >= abs(left - middle) + abs(right - middle);
    vec2 along = runsAcross ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    vec2 over = runsAcross ? vec2(0.0, texel.y) : vec2(texel.x, 0.0);

    // The edge lies between this pixel and whichever neighbour across it differs more.
    float before = runsAcross ? down : left;
    float after = runsAcross ? up : right;
    if (abs(before - middle) > abs(after - middle)) {
        over = -over;
        after = before;
    }
    float edge = 0.5 * (middle + after);
    float noticed = 0.25 * abs(after - middle);

    // Follows the line between the two rows, which a sample half-way reads as their mean, until it is no longer the edge.
    vec2 start = place + 0.5 * over;
    vec2 back = start - along;
    vec2 ahead = start + along;
    float backEnd = At(back) - edge;
    float aheadEnd = At(ahead) - edge;
    for (int step = 0; step < kSteps; ++step) {
        bool backDone = abs(backEnd) >= noticed;
        bool aheadDone = abs(aheadEnd) >= noticed;
        if (backDone && aheadDone) break;
        if (!backDone) {
            back -= along * kStrides[step];
            backEnd = At(back) - edge;
        }
        if (!aheadDone) {
            ahead += along * kStrides[step];
            aheadEnd = At(ahead) - edge;
        }
    }
    vec2 toBack = (place - back) / texel;
    vec2 toAhead = (ahead - place) / texel;
    float backward = runsAcross ? toBack.x : toBack.y;
    float forward = runsAcross ? toAhead.x : toAhead.y;

    // The edge's line crosses into this pixel towards the end beyond which the other row turns like this one, and
    // covers the more of it the nearer that end is.
    float nearerEnd = backward < forward ? backEnd : aheadEnd;
    bool reaches = (nearerEnd < 0.0) != (middle < edge);
    float share = reaches ? 0.5 - min(backward, forward) / (backward + forward) : 0.0;
    pixel = texture(picture, place + over * share);
}
)";

// Any 4 by 4 square holds each step of a fading solid's pattern once, so its mean is an even tone.
constexpr std::string_view kEvening = R"(
void main() {
    vec2 place = gl_FragCoord.xy * texel;
    vec2 toCorner = 0.5 * texel;
    vec4 square = texture(picture, place - toCorner) + texture(picture, place + vec2(3.0, -1.0) * toCorner) +
                  texture(picture, place + vec2(-1.0, 3.0) * toCorner) + texture(picture, place + 3.0 * toCorner);
    pixel = vec4(0.25 * square.rgb, 1.0);
}
)";

gl::Program PassOf(std::string_view fragmentSource) {
    return {kVertexShader, fmt::format("{}{}", kPixelAndNeighbours, fragmentSource)};
}

}  // namespace

EdgeSmoothing::EdgeSmoothing() : marking(PassOf(kMarking)), smoothing(PassOf(kSmoothing)), evening(PassOf(kEvening)) {}

DrawStats EdgeSmoothing::Draw(const gl::RenderTarget& source, bool fades) {
    source.ColorTexture().Bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    noAttributes.Bind();
    const auto draw = [&](const gl::Program& program, float depth) {
        program.Use();
        program.Set("picture", 0);
        program.Set("texel", 1.0f / engine::Vec2(source.Size()));
        program.Set("lastPixel", source.Size() - 1);
        program.Set("depth", depth);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };

    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    marking.Use();
    marking.Set("fading", kFading);
    marking.Set("onAnEdge", kOnAnEdge);
    marking.Set("plain", kPlain);
    draw(marking, kPlain);

    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    draw(smoothing, kEdgesDepth);
    // Without a pixel to even, the pass would still cost a driver without a GPU a test of every block.
    if (fades) draw(evening, kFadesDepth);

    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    const int passes = fades ? 3 : 2;
    return {.triangles = passes, .drawCalls = passes};
}

}  // namespace desktop
