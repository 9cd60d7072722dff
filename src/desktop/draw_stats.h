#pragma once

namespace desktop {

/// What a frame has cost.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;

    DrawStats& operator+=(const DrawStats& other) {
        triangles += other.triangles;
        drawCalls += other.drawCalls;
        return *this;
    }
};

}  // namespace desktop
