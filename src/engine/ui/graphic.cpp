/*
 * Lists the described fields of graphics and shine bands, and splits quads into triangles.
 */
#include "engine/ui/graphic.h"

#include "engine/describe/fields.h"
#include "engine/render/material.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    ENGINE_FIELDS(fields, color, material, raycastTarget);
}

void ShineBand::Describe(Fields<ShineBand>& fields) {
    ENGINE_FIELDS(fields, position, width, brightness, slant);
}

void ShineSweep::Describe(Fields<ShineSweep>& fields) {
    ENGINE_FIELDS(fields, band);
}

void AppendQuad(const Quad& corners, std::vector<UiVertex>& vertices) {
    // Two triangles share the diagonal from corner 0 to 2. Corner 0 must stay first: the draw list
    // reads a text's place from it.
    for (std::size_t corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
}

}  // namespace engine
