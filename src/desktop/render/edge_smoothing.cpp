#include "desktop/render/edge_smoothing.h"

namespace desktop {
namespace {

constexpr std::string_view kVertexShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Pixels that are not on an edge are left as the copy has them: a driver without a GPU then skips most of the work.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
uniform ivec2 lastPixel;
out vec4 pixel;

// How far apart brightnesses must be to make an edge: at least this much, and at least this part of the brightest.
const float kLeastContrast = 0.05;
const float kContrastShare = 0.125;
const float kWhole = 0.999;
// How far, in pixels, each step goes along an edge in search of its end.
const int kSteps = 6;
const float kStrides[kSteps] = float[](1.0, 1.0, 1.5, 2.0, 2.0, 4.0);

float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

float At(vec2 place) {
    return Brightness(texture(picture, place));
}

void main() {
    ivec2 cell = ivec2(gl_FragCoord.xy);
    vec2 place = gl_FragCoord.xy * texel;
    // Plain reads of this pixel and its four neighbours, unfiltered: the cheapest reads there are, and most pixels need
    // no more than these to show they are on no edge.
    vec4 middleColor = texelFetch(picture, cell, 0);
    // The picture's border pixels stand in for what lies beyond them.
    ivec2 low = max(cell - 1, ivec2(0));
    ivec2 high = min(cell + 1, lastPixel);
    vec4 upColor = texelFetch(picture, ivec2(cell.x, high.y), 0);
    vec4 downColor = texelFetch(picture, ivec2(cell.x, low.y), 0);
    vec4 leftColor = texelFetch(picture, ivec2(low.x, cell.y), 0);
    vec4 rightColor = texelFetch(picture, ivec2(high.x, cell.y), 0);
    // Near the pixels of a fading solid, alpha is below 1. Any 4 by 4 square holds each step of their pattern once, so
    // its mean is an even tone.
    vec4 alphas = vec4(upColor.a, downColor.a, leftColor.a, rightColor.a);
    if (min(middleColor.a, min(min(alphas.x, alphas.y), min(alphas.z, alphas.w))) < kWhole) {
        vec2 toCorner = 0.5 * texel;
        vec4 square = texture(picture, place - toCorner) + texture(picture, place + vec2(3.0, -1.0) * toCorner) +
                      texture(picture, place + vec2(-1.0, 3.0) * toCorner) + texture(picture, place + 3.0 * toCorner);
        pixel = vec4(0.25 * square.rgb, 1.0);
        return;
    }
    float middle = Brightness(middleColor);
    float up = Brightness(upColor);
    float down = Brightness(downColor);
    float left = Brightness(leftColor);
    float right = Brightness(rightColor);
    float darkest = min(middle, min(min(up, down), min(left, right)));
    float brightest = max(middle, max(max(up, down), max(left, right)));
    if (brightest - darkest < max(kLeastContrast, brightest * kContrastShare)) discard;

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

}  // namespace

EdgeSmoothing::EdgeSmoothing() : program(kVertexShader, kFragmentShader) {}

DrawStats EdgeSmoothing::Draw(const gl::RenderTarget& source) {
    source.ColorTexture().Bind();
    program.Use();
    program.Set("picture", 0);
    program.Set("texel", 1.0f / engine::Vec2(source.Size()));
    program.Set("lastPixel", source.Size() - 1);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    noAttributes.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return {.triangles = 1, .drawCalls = 1};
}

}  // namespace desktop
