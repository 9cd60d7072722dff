/*
 * Turns the loaded lists of layer names into a mask for each layer, once the fields are loaded.
 */
#include "engine/physics/contact_matrix.h"

#include "engine/content/content_value.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

int KnownLayer(const std::string& name) {
    const int layer = Scene::LayerNamed(name);
    // A negative layer must not get through, as FillMasks uses it as an array index.
    if (layer < 0) throw ContentFault("unknown layer \"" + name + "\"");
    return layer;
}

}  // namespace

void ContactMatrix::Describe(Fields<ContactMatrix>& fields) {
    ENGINE_FIELDS(fields, apart);
    fields.AfterLoad(&ContactMatrix::FillMasks);
}

void ContactMatrix::FillMasks() {
    for (const auto& [name, otherNames] : apart) {
        const int layer = KnownLayer(name);
        for (const std::string& otherName : otherNames) {
            const int other = KnownLayer(otherName);
            // Set on both sides, so naming a pair once is enough and twice changes nothing.
            apartMasks[layer] |= MaskOf(other);
            apartMasks[other] |= MaskOf(layer);
        }
    }
}

}  // namespace engine
