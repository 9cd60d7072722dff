/*
 * Serves simplified meshes from a cache keyed by mesh version and tolerance grade, where Within
 * adds entries and resets their age, and EndFrame ages them and drops the long unused.
 */
#include "desktop/render/coarse_meshes.h"

#include "desktop/render/coarsen.h"

namespace desktop {
namespace {

using engine::Mesh;

constexpr int kIdleFramesKept = 3600;
/// The tolerance of grade 0, and how fast it grows from there.
constexpr float kFinestTolerance = 0.01f;
constexpr float kGradesPerDoubling = 2;
constexpr std::size_t kLeastTrianglesSaved = 16;

bool SavesEnough(const Mesh& original, std::size_t indicesLeft) {
    return indicesLeft + 3 * kLeastTrianglesSaved <= original.indices.size();
}

}  // namespace

const Mesh& CoarseMeshes::Within(const Mesh& mesh, float tolerance) {
    if (!std::isfinite(tolerance) || tolerance < kFinestTolerance || !SavesEnough(mesh, 0)) return mesh;
    // Rounding down keeps the copy within the tolerance asked for: 0.03 gives grade 3, made at
    // about 0.028.
    const int grade = static_cast<int>(std::log2(tolerance / kFinestTolerance) * kGradesPerDoubling);
    const auto [place, isNew] = entries.try_emplace({mesh.Version(), grade});
    Entry& entry = place->second;
    if (isNew) {
        Mesh copy = Coarsen(mesh, kFinestTolerance * std::exp2(static_cast<float>(grade) / kGradesPerDoubling));
        // An entry left without a copy records that too little was saved, so later calls return
        // the mesh without coarsening it again.
        if (SavesEnough(mesh, copy.indices.size())) entry.copy = std::move(copy);
    }
    entry.idleFrames = 0;
    return entry.copy ? *entry.copy : mesh;
}

void CoarseMeshes::EndFrame() {
    for (auto& [key, entry] : entries) ++entry.idleFrames;
    // Entries of a version no longer drawn leave here too.
    std::erase_if(entries, [](const auto& item) { return item.second.idleFrames > kIdleFramesKept; });
}

}  // namespace desktop
