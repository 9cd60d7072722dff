#pragma once

#include <map>
#include <optional>

#include "engine/render/mesh.h"

namespace desktop {

/// Coarser copies of meshes, for where the picture is too small to show the difference. Each is made when it is first
/// wanted, and kept for as long as it goes on being wanted.
class CoarseMeshes {
public:
    /// The mesh, or a copy of its first shape that strays by no more than `tolerance` local units. Valid until
    /// EndFrame.
    const engine::Mesh& Within(const engine::Mesh& mesh, float tolerance);
    void EndFrame();

private:
    struct Entry {
        std::optional<engine::Mesh> copy;  ///< None where it would save too little.
        int idleFrames = 0;
    };

    /// By the original's version and the grade of coarseness.
    std::map<std::pair<std::uint64_t, int>, Entry> entries;
};

}  // namespace desktop
