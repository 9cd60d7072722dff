/*
 * Puts its object at the camera's z after each frame, but no further than the ground's far end,
 * with x and y held at 0.
 */
#include "modes/venue/camera_escort.h"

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
    Owner().SetPosition({0, 0, std::min(camera->Owner().Position().z, reach.center.z + reach.extents.z)});
}
