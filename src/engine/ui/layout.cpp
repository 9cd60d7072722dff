/*
 * Lines up child boxes in rows, a column or a grid. Arrange runs the same flow three times: to
 * find the largest child, to measure the whole with the final cells, and to place the boxes. The
 * flow counts y downwards from the first line, and placing turns that into the upward y of the
 * rectangle.
 */
#include "engine/ui/layout.h"

#include <limits>

#include "engine/describe/fields.h"
#include "engine/ui/box.h"

namespace engine {
namespace {

/// Calls `visit(box, corner, cell)` for each child, with the upper left corner of its cell; y runs downwards from the
/// first line. Gives the size of all together. No cell is smaller than `leastCell`.
template <class Visitor>
Vec2 FlowChildren(const Object& parent, int perLine, Vec2 spacing, Vec2 leastCell, Visitor visit) {
    Vec2 corner;
    Vec2 extent;
    int inLine = 0;
    for (Object* child : parent.Children()) {
        Box* box = child->IsActiveSelf() ? child->Find<Box>() : nullptr;
        if (!box || box->ignoreLayout) continue;
        if (inLine++ == perLine) {
            // The extent covers the lines so far, so the new line starts below the tallest cell of
            // the last one.
            corner = {0, extent.y + spacing.y};
            inLine = 1;
        }
        const Vec2 cell = glm::max(box->Size(), leastCell);
        visit(*box, corner, cell);
        extent = glm::max(extent, corner + cell);
        corner.x += cell.x + spacing.x;
    }
    return extent;
}

}  // namespace

void Layout::Describe(Fields<Layout>& fields) {
    ENGINE_FIELDS(fields, kind, columns, spacing, padding, align, fit);
}

// A row never wraps, and a grid has at least one column whatever the field says.
int Layout::ChildrenPerLine() const {
    if (kind == Kind::Row) return std::numeric_limits<int>::max();
    return kind == Kind::Column ? 1 : std::max(columns, 1);
}

void Layout::Arrange() {
    const auto flow = [&](Vec2 leastCell, auto visit) {
        return FlowChildren(Owner(), ChildrenPerLine(), spacing, leastCell, visit);
    };
    Vec2 largest;
    flow({}, [&](Box&, Vec2, Vec2 cell) { largest = glm::max(largest, cell); });
    // A row shares its largest height, a column its largest width, a grid both. In a row, boxes of
    // 50 by 20 and 30 by 40 get cells of 50 by 40 and 30 by 40.
    const Vec2 leastCell{kind == Kind::Row ? 0 : largest.x, kind == Kind::Column ? 0 : largest.y};
    const Vec2 extent = flow(leastCell, [](Box&, Vec2, Vec2) {});
    if (Box* own = fit ? Owner().Find<Box>() : nullptr) own->SetSize(extent + padding * 2.0f);

    // Read after the fit above, which may just have changed the object's size.
    const Rect rect = RectOf(Owner());
    const Vec2 lowerLeft = rect.Min() + padding + (rect.Size() - padding * 2.0f - extent) * align;
    flow(leastCell, [&](Box& box, Vec2 corner, Vec2 cell) {
        ArrangementNotes::PlacedByLayout(box.Owner());
        box.FollowAnchors(rect);
        const Vec2 cellMin = lowerLeft + Vec2(corner.x, extent.y - corner.y - cell.y);
        // Aligns the box in its cell, then steps to its pivot: a box 40 wide in a cell of 60, with
        // align and pivot 0.5, lies at 10 + 20 = 30 from the cell's left.
        const Vec3 position{cellMin + (cell - box.Size()) * align + box.Size() * box.Pivot(), 0};
        if (box.Owner().LocalPosition() != position) box.Owner().SetLocalPosition(position);
    });
}

}  // namespace engine
