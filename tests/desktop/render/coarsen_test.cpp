/*
 * Checks that coarsening a mesh removes triangles without losing surface or turning it over.
 * Meshes are built from content, coarsened, and compared by the area that faces with its normals
 * and the area that faces against them.
 */
#include <fmt/format.h>

#include "desktop/render/coarsen.h"
#include "engine/render/renderer.h"
#include "tests/support/test_run.h"

namespace {

using namespace engine;

/// The area of the triangles that face the way their vertices' normals do, and of those that face away.
std::pair<float, float> FrontAndBackArea(const Mesh& mesh) {
    float front = 0, back = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]]; };
        // The cross product is twice as long as the triangle's area, hence the halving below. A
        // triangle turned over against its normals moves its area from front to back.
        const Vec3 facing = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        (glm::dot(facing, Vec3(at(0).normal) + Vec3(at(1).normal) + Vec3(at(2).normal)) > 0 ? front : back) +=
            glm::length(facing) / 2;
    }
    return {front, back};
}

TEST(Coarsen, KeepsTheAreaOfOpenAndTwoSidedSurfaces) {
    TestRun run{{.gameContent = false}};
    const Mesh& sphere =
        *run.Build(R"({"MeshRenderer": {"mesh": {"sphere": 1, "detail": 2}}})").Get<MeshRenderer>().mesh;
    // Coarsening must remove over a third of the indices; otherwise returning the mesh unchanged
    // would pass the area checks.
    EXPECT_LT(desktop::Coarsen(sphere, 0.02f).indices.size(), sphere.indices.size() * 2 / 3);
    for (const char* shape : {
             R"({"sphere": 1, "detail": 2})",
             R"({"cone": [1.3, 0.6], "sweep": 45, "open": true, "detail": 2})",
             R"({"cone": [1.3, 0.6], "sweep": 45, "open": true, "twoSided": true, "detail": 2})",
             R"([{"repeat": {"count": 8, "turn": [0, 45, 0]}, "cone": [1.3, 0.6], "sweep": 45, "open": true,
                  "twoSided": true, "detail": 2}])",
             R"({"cylinder": [0.5, 2], "open": true, "twoSided": true, "detail": 2})",
         }) {
        SCOPED_TRACE(shape);
        const Mesh& mesh =
            *run.Build(fmt::format(R"({{"MeshRenderer": {{"mesh": {} }} }})", shape)).Get<MeshRenderer>().mesh;
        const Mesh coarse = desktop::Coarsen(mesh, 0.02f);
        const auto [front, back] = FrontAndBackArea(mesh);
        const auto [coarseFront, coarseBack] = FrontAndBackArea(coarse);
        EXPECT_NEAR(coarseFront, front, 0.03f * front);
        // Measured against the front, because the back area may be 0 and would then allow no
        // tolerance at all.
        EXPECT_NEAR(coarseBack, back, 0.03f * front);
    }
}

}  // namespace
