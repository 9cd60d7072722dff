/*
 * Moves an object along with the camera and varies the meshes of a crowd, in two components that
 * work independently.
 */
#include "modes/venue/venue_props.h"

#include "engine/camera/camera.h"
#include "engine/describe/fields.h"
#include "engine/render/renderer.h"

void CameraEscort::Describe(engine::Fields<CameraEscort>& fields) {
    ENGINE_FIELDS(fields, ground);
}

void CameraEscort::OnAfterFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Bounds reach = ground->WorldBounds();
    // With the ground centred at z 50 and reaching 50 either way, a camera at 120 leaves the
    // object at 100.
    Owner().SetPosition({0, 0, std::min(camera->Owner().Position().z, reach.center.z + reach.extents.z)});
}

void VariedMesh::Describe(engine::Fields<VariedMesh>& fields) {
    ENGINE_FIELDS(fields, meshes);
}

void VariedMesh::OnCreate() {
    if (meshes.empty()) return;
    const std::hash<float> hash;
    const engine::Vec3 place = Owner().Position();
    // Without the shift, equal x and z would cancel out and pick the first mesh.
    Owner().Get<engine::MeshRenderer>().mesh = meshes[(hash(place.x) ^ (hash(place.z) >> 1)) % meshes.size()];
}
