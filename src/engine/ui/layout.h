#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lines up the shown children that have a Box, in order. They keep their sizes. Disable it to move them by hand.
class Layout : public Component {
public:
    ENGINE_MEMBER_ENUM(Kind, Row, Column, Grid);

    static void Describe(Fields<Layout>& fields);

    /// Places the children now. Every frame does so too while the canvas is shown.
    void Arrange();

private:
    int ChildrenPerLine() const;

    Kind kind = Kind::Row;
    int columns = 3;  ///< Of a grid, which fills row by row from the top.
    Vec2 spacing;
    Vec2 padding;
    Vec2 align{0.5f};  ///< Where the children gather in the rectangle, from its lower left.
    bool fit = false;  ///< Sizes the object's own Box around the children.
};

}  // namespace engine
