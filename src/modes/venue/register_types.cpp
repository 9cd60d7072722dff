/*
 * Adds the wedding, rug, camera and mesh components of the venue to the registry it is given.
 */
#include "game/register_types.h"

#include "engine/describe/registry.h"
#include "modes/venue/camera_escort.h"
#include "modes/venue/rug_manager.h"
#include "modes/venue/varied_mesh.h"
#include "modes/venue/wedding_manager.h"

void Game::RegisterVenueTypes(engine::Registry& registry) {
    registry.Add<WeddingManager, RugManager, CameraEscort, VariedMesh>();
}
