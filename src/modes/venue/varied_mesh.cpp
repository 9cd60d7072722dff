/*
 * Picks a mesh from the list by a hash of where the object stands; an empty list leaves the
 * renderer's mesh alone.
 */
#include "modes/venue/varied_mesh.h"

#include "engine/describe/fields.h"
#include "engine/render/renderer.h"

void VariedMesh::Describe(engine::Fields<VariedMesh>& fields) {
    ENGINE_FIELDS(fields, meshes);
}

void VariedMesh::OnCreate() {
    if (meshes.empty()) return;
    const std::hash<float> hash;
    const engine::Vec3 place = Owner().Position();
    Owner().Get<engine::MeshRenderer>().mesh = meshes[(hash(place.x) ^ (hash(place.z) >> 1)) % meshes.size()];
}
