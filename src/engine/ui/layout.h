#pragma once

#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

/// Places its node's active children, in their order, at the end of every step. Their scale plays no part.
class Layout : public Widget {
public:
    static void Describe(Schema<Layout>& schema);

    /// Does it now, inner layouts first.
    void Arrange();
    static void ArrangeAll();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A child's place: its upper left corner, from that of the whole block and with y downwards, and its size.
    struct Cell {
        RectTransform* node;
        Vec2 corner;
        Vec2 size;
    };

    /// Fills in the cells, which come with their nodes' sizes, and gives the size of the block.
    virtual Vec2 Measure(std::vector<Cell>& cells, Vec2 room) const = 0;

    /// Of the block in the node, and of the children across a row or column.
    Alignment alignment = Alignment::MiddleCenter;
    /// Whether the node takes the width or height of its children.
    bool fitWidth = false;
    bool fitHeight = false;

private:
    /// Kept free at the left and right, and at the top and bottom.
    Vec2 padding;
};

/// Children side by side. Texts take the width they need, and give way when the row is too short.
class RowLayout : public Layout {
public:
    static void Describe(Schema<RowLayout>& schema);

private:
    Vec2 Measure(std::vector<Cell>& cells, Vec2 room) const override;

    float spacing = 0;
    bool fitTexts = true;
};

/// Children from top to bottom. With `fitTexts`, texts take the height they need.
class ColumnLayout : public Layout {
public:
    static void Describe(Schema<ColumnLayout>& schema);

private:
    Vec2 Measure(std::vector<Cell>& cells, Vec2 room) const override;

    float spacing = 0;
    bool fitTexts = false;
};

/// Children in rows of equal cells.
class GridLayout : public Layout {
public:
    static void Describe(Schema<GridLayout>& schema);

private:
    Vec2 Measure(std::vector<Cell>& cells, Vec2 room) const override;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0: as many as fit.
    int columns = 0;
};

}  // namespace engine
