/*
 * Builds triangle surfaces from paths and changes them in place. Revolve, Extrude, Tube and
 * RoundedBox each describe a vertex by its column and row and leave the joining of neighbours to
 * AddGrid; Extrude and RoundedBox then close the faces that the grid leaves open. Rows and columns
 * may coincide, as at poles and sharp edges, and the flat triangles between them stay in, so that
 * the number of vertices does not depend on sizes. The other methods work on the finished
 * vertices, and those that mirror or flip a surface also reverse its triangles.
 */
#include "engine/shapes/surface.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace engine::shapes {
namespace {

constexpr float kTiny = 1e-6f;
/// Keeps a rounded edge from reaching far inwards at a sharp corner.
constexpr float kLongestMitre = 2;

std::uint32_t NextIndex(const Surface& surface) {
    return static_cast<std::uint32_t>(surface.vertices.size());
}

int CountOf(const Path& path) {
    return static_cast<int>(path.size());
}

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// How far along the path each point lies, from 0 to 1.
std::vector<float> Progress(const Path& path) {
    std::vector<float> progress(path.size());
    for (std::size_t i = 1; i < path.size(); ++i) {
        progress[i] = progress[i - 1] + glm::distance(path[i].position, path[i - 1].position);
    }
    // The lower limit keeps a path whose points all coincide from dividing by zero.
    const float length = std::max(progress.back(), kTiny);
    for (float& distance : progress) distance /= length;
    return progress;
}

Vec3 Outward(const PathPoint& point) {
    // This is the tangent turned a quarter to the right: a walk along +x has its outside at -y.
    return {point.tangent.y, -point.tangent.x, 0};
}

/// The step that takes a point of an outline one unit inside it. The two points of a corner take the same.
Vec3 Inset(const Path& outline, int index) {
    const PathPoint& point = outline[index];
    Vec3 outward = Outward(point);
    // The second offset is one step back, written so that the index never goes below zero.
    // Wrapping round also joins the two halves of a corner that lies where the closed path starts
    // and ends.
    for (const int offset : {1, CountOf(outline) - 1}) {
        const PathPoint& neighbour = outline[(index + offset) % CountOf(outline)];
        if (neighbour.position == point.position) outward = Normalized(Outward(point) + Outward(neighbour));
    }
    // Dividing by the cosine moves both sides of a corner inwards by a full unit. At a square
    // corner it is about 0.71, so the step is 1.41 long; below 0.5 the limit holds the step at 2.
    return -outward / std::max(glm::dot(outward, Outward(point)), 1 / kLongestMitre);
}

/// Positive when the way from a over b to c turns from +x towards +y.
float Turn(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a).z;
}

/// Fills a closed outline by cutting off one corner after another. The triangles face +z.
std::vector<Surface::Triangle> Fill(const Path& outline) {
    const auto at = [&](std::uint32_t index) { return outline[index].position; };
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i + 1 < outline.size(); ++i) {
        // One index is kept for each place: a point equal to the next is passed over, and the loop
        // ends before the last point, which repeats the first.
        if (at(i) != at(i + 1)) left.push_back(i);
    }
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto canCut = [&](std::array<std::uint32_t, 3> corner) {
        const Vec3 a = at(corner[0]), b = at(corner[1]), c = at(corner[2]);
        // A corner can go if it bulges outwards and no other point lies in or on its triangle.
        // Points in the same place as one of its three corners do not count.
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec3 p = at(other);
                   return p != a && p != b && p != c && std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) >= 0;
               });
    };

    std::vector<Surface::Triangle> triangles;
    while (left.size() >= 3) {
        std::size_t i = 0;
        while (i + 1 < left.size() && !canCut(cornerAt(i))) ++i;
        // If no corner passes the test, the last one is cut all the same. Each round therefore
        // removes one point and the loop ends: four points give two triangles.
        triangles.push_back({cornerAt(i)});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

float RadiusAlong(std::span<const float> radii, float along) {
    // Radii of {1, 2, 4} at 0.75 give place 1.5, halfway between 2 and 4, which is 3. At the very
    // end the index is already the last, so the next one is held there.
    const float place = along * static_cast<float>(radii.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(radii[index], radii[std::min(index + 1, radii.size() - 1)], place - static_cast<float>(index));
}

/// Gives each of a box's six faces vertices of its own, with the whole picture on it.
Surface WithPictureOnEachFace(const Surface& box, Vec3 size) {
    Surface result;
    std::map<std::pair<std::uint32_t, int>, std::uint32_t> copies;
    for (Surface::Triangle triangle : box.triangles) {
        Vec3 facing;
        for (const std::uint32_t corner : triangle.corners) facing += box.vertices[corner].normal;
        const Vec3 weight = glm::abs(facing);
        // The triangle belongs to the face that its summed normals point to most. A tie goes to y
        // first, then z, then x.
        const int axis = weight.y >= std::max(weight.x, weight.z) ? 1 : weight.z >= weight.x ? 2 : 0;
        Vec3 normal;
        normal[axis] = facing[axis] < 0 ? -1 : 1;
        const Vec3 up = axis == 1 ? kForward : kUp;
        const Vec3 right = glm::cross(normal, up);

        for (std::uint32_t& corner : triangle.corners) {
            // A vertex is copied once for each face that uses it, so triangles of one face share
            // it and faces do not. The key tells the six faces apart by axis and sign.
            const auto [copy, isNew] = copies.try_emplace({corner, 2 * axis + (facing[axis] < 0)}, NextIndex(result));
            if (isNew) {
                SurfaceVertex& vertex = result.vertices.emplace_back(box.vertices[corner]);
                // Positions run from -0.5 to 0.5 of the size about the centre, and the half added
                // below makes them 0 to 1. A side of no length is divided by the tiny limit
                // instead.
                const Vec3 relative = vertex.position / glm::max(size, kTiny);
                vertex.uv = Vec2{glm::dot(relative, right), glm::dot(relative, up)} + 0.5f;
            }
            corner = copy->second;
        }
        result.triangles.push_back(triangle);
    }
    return result;
}

}  // namespace

void Surface::AddGrid(int columns, int rows, const std::function<SurfaceVertex(int, int)>& vertexAt) {
    const auto width = static_cast<std::uint32_t>(columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t here = NextIndex(*this);
            vertices.push_back(vertexAt(column, row));
            // The first row and column have no neighbours behind them. Every later vertex closes
            // one cell with two triangles, so 3 columns and 2 rows make four.
            if (row == 0 || column == 0) continue;
            triangles.push_back({{here - width - 1, here - 1, here}});
            triangles.push_back({{here - width - 1, here, here - width}});
        }
    }
}

void Surface::Append(const Surface& other) {
    for (Triangle triangle : other.triangles) {
        // Corners are shifted by the number of vertices held before the merge, so the vertices may
        // be added only after this loop. The other surface must not be this one, since the list
        // grows while it is read.
        for (std::uint32_t& corner : triangle.corners) corner += NextIndex(*this);
        triangles.push_back(triangle);
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Surface::Place(Vec3 position, Quat rotation, Vec3 scale) {
    const Vec3 sign = glm::mix(Vec3(1), Vec3(-1), glm::lessThan(scale, Vec3(0)));
    // Normals are scaled by the inverse to stay at right angles to a stretched surface: a slope
    // made twice as wide needs half the x in its normal. The limit keeps a scale of 0 from
    // dividing by zero.
    const Vec3 normalScale = sign / glm::max(glm::abs(scale), kTiny);
    for (SurfaceVertex& vertex : vertices) {
        vertex.position = position + rotation * (vertex.position * scale);
        vertex.normal = rotation * Normalized(vertex.normal * normalScale);
        vertex.thinOffset = rotation * (vertex.thinOffset * scale);
    }
    // Mirroring along one or three axes reverses the triangles, and mirroring along two cancels
    // out.
    if (sign.x * sign.y * sign.z > 0) return;
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

void Surface::TurnInsideOut() {
    for (SurfaceVertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

void Surface::Facet() {
    // Each triangle gets three vertices of its own, because a shared one could hold only one
    // normal. Slivers get theirs too, which keeps the count equal for both shapes of a blend.
    const std::vector<SurfaceVertex> shared = std::exchange(vertices, {});
    for (Triangle& triangle : triangles) {
        const auto [a, b, c] = triangle.corners;
        const Vec3 normal = Normalized(glm::cross(Normalized(shared[b].position - shared[a].position),
                                                  Normalized(shared[c].position - shared[a].position)));
        for (std::uint32_t& corner : triangle.corners) {
            vertices.emplace_back(shared[corner]).normal = normal;
            corner = NextIndex(*this) - 1;
        }
    }
}

void Surface::ProjectPicture(Vec3 right, Vec3 up) {
    const Vec2 across = Reach(right);
    const Vec2 upwards = Reach(up);
    for (SurfaceVertex& vertex : vertices) {
        vertex.uv = {InverseLerp(across[0], across[1], glm::dot(vertex.position, right)),
                     InverseLerp(upwards[0], upwards[1], glm::dot(vertex.position, up))};
    }
}

void Surface::MarkThin(const std::function<Vec3(Vec3)>& core) {
    for (SurfaceVertex& vertex : vertices) vertex.thinOffset = vertex.position - core(vertex.position);
}

Vec2 Surface::Reach(Vec3 direction) const {
    // The limits start the wrong way round, so the first vertex sets both. Without vertices they
    // stay that way.
    Vec2 reach{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const SurfaceVertex& vertex : vertices) {
        const float distance = glm::dot(vertex.position, direction);
        reach = {std::min(reach[0], distance), std::max(reach[1], distance)};
    }
    return reach;
}

Surface Revolve(const Path& profile, const Path& section) {
    const std::vector<float> u = Progress(section);
    const std::vector<float> v = Progress(profile);
    Surface surface;
    surface.AddGrid(CountOf(section), CountOf(profile), [&](int column, int row) {
        const PathPoint& around = section[column];
        const PathPoint& along = profile[row];
        // The profile's x stretches the section, whose y becomes z, while the height stays. The
        // normal comes from the two directions and not from the position, so it also holds at a
        // pole, where the position lies on the axis.
        const auto turned = [&](Vec3 flat) {
            return Vec3{flat.x * around.position.x, flat.y, flat.x * around.position.y};
        };
        const Vec3 normal = glm::cross(turned(along.tangent), Vec3{around.tangent.x, 0, around.tangent.y});
        return SurfaceVertex{turned(along.position), Normalized(normal), {u[column], v[row]}};
    });
    return surface;
}

Surface Extrude(const Path& outline, float depth, float rounding, int roundingSteps) {
    // From the front face round to the back one: x is the distance outside the outline, y is z.
    Path edge;
    // With a depth of 0.2 and a rounding of 0.05 the edge starts 0.05 inside the outline at z =
    // -0.1, reaches the outline at -0.05, follows it to 0.05 and ends inside again at 0.1.
    AddArc(edge, {-rounding, rounding - depth / 2}, Vec2(rounding), -90, 0, roundingSteps);
    AddArc(edge, {-rounding, depth / 2 - rounding}, Vec2(rounding), 0, 90, roundingSteps);

    Surface surface;
    surface.AddGrid(CountOf(edge), CountOf(outline), [&](int column, int row) {
        const Vec3 offset = edge[column].position;
        const Vec3 facing = Outward(edge[column]);
        return SurfaceVertex{outline[row].position - Inset(outline, row) * offset.x + kForward * offset.y,
                             Outward(outline[row]) * facing.x + kForward * facing.y};
    });
    const auto columns = static_cast<std::uint32_t>(edge.size());
    for (const Surface::Triangle& triangle : Fill(outline)) {
        const auto [a, b, c] = triangle.corners;
        // The faces reuse the first and last vertex of each outline point's row, whose normals
        // already point straight out of the front and back. Fill's triangles face +z, so the front
        // ones take their corners in reverse.
        surface.triangles.push_back({{a * columns, c * columns, b * columns}});
        surface.triangles.push_back({{(a + 1) * columns - 1, (b + 1) * columns - 1, (c + 1) * columns - 1}});
    }
    surface.ProjectPicture(kRight, kUp);
    return surface;
}

Surface Tube(Path path, std::span<const float> radii, bool closed, int sides) {
    // How far each ring leans towards the nearer end, in degrees: 90 is the very tip.
    std::vector<float> lean(path.size());
    // Two extra rings at each end make it round. For a radius of 1, the ring at 45 degrees is
    // about 0.71 wide and lies 0.71 past the end, and the one at 90 is a single point 1 past it.
    // They must be in place before the frames are made, one for each point.
    if (!closed) {
        path.insert(path.begin(), 2, PathPoint(path.front()));
        path.insert(path.end(), 2, PathPoint(path.back()));
        lean.insert(lean.begin(), {-90, -45});
        lean.insert(lean.end(), {45, 90});
    }
    std::vector<Quat> frames{FromToRotation(kUp, path.front().tangent)};
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Each frame is the one before, turned only as far as the path turns, which keeps the
        // rings from twisting against each other.
        frames.push_back(FromToRotation(path[i - 1].tangent, path[i].tangent) * frames.back());
    }
    // The last ring lies on the first. Round a bent loop the small turns can add up to a twist,
    // and the two would then not match.
    if (closed) frames.back() = frames.front();

    const std::vector<float> v = Progress(path);
    Surface surface;
    surface.AddGrid(sides + 1, CountOf(path), [&](int column, int row) {
        const float u = Fraction(column, sides);
        const Vec3 normal = frames[row] * (Euler(-lean[row], -360 * u, 0) * kForward);
        const Vec3 out = normal * RadiusAlong(radii, path[row].along);
        return SurfaceVertex{
            .position = path[row].position + out, .normal = normal, .uv = {u, v[row]}, .thinOffset = out};
    });
    return surface;
}

Surface RoundedBox(Vec3 size, float rounding, int roundingSteps) {
    // A ball cut in eight, with the pieces moved out to the corners.
    constexpr Vec2 kQuarters[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    // The centres of the rounded corners lie this far from the middle, so the outer faces still
    // reach half the size.
    const Vec3 core = size / 2.0f - rounding;
    const int perPiece = roundingSteps + 1;
    // Two rounding steps give 3 columns for each quarter and one more that repeats the first, 13
    // in all, and 6 rows. Fraction divides by the steps, so there must be at least one.
    const int columns = 4 * perPiece + 1;
    const int rows = 2 * perPiece;

    Surface box;
    box.AddGrid(columns, rows, [&](int column, int row) {
        // The last column of one quarter and the first of the next have the same heading but
        // different corners, and the cell between them stretches into a flat side. The two halves
        // join the same way.
        const int quarter = column / perPiece % 4;
        const int half = row / perPiece;
        const float heading = 90 * (static_cast<float>(quarter) + Fraction(column % perPiece, roundingSteps));
        const float elevation = 90 * (static_cast<float>(half - 1) + Fraction(row % perPiece, roundingSteps));
        const Vec3 normal = Euler(-elevation, -heading, 0) * kForward;
        const Vec3 corner{kQuarters[quarter].x, half == 0 ? -1 : 1, kQuarters[quarter].y};
        return SurfaceVertex{corner * core + normal * rounding, normal};
    });
    const auto at = [&](int row, int quarter) {
        return static_cast<std::uint32_t>(row * columns + quarter * perPiece);
    };
    // The grid is open below and above. In its first and last rows the columns of a quarter meet
    // in one place, so four vertices are enough to fill each of the two faces.
    for (const int quarter : {1, 2}) {
        box.triangles.push_back({{at(0, 0), at(0, quarter), at(0, quarter + 1)}});
        box.triangles.push_back({{at(rows - 1, 0), at(rows - 1, quarter + 1), at(rows - 1, quarter)}});
    }
    return WithPictureOnEachFace(box, size);
}

}  // namespace engine::shapes
