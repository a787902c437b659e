/*
 * Places a node's children in rows, columns or grids. Arrange collects a cell for each child, has
 * the subclass's Measure fill in corners and sizes, then resizes the node and writes the
 * children's places. Enabled layouts are kept in a list that ArrangeAll goes through, and each is
 * also arranged as soon as it is enabled.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/active_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Smaller differences are not written, so a layout that has settled leaves its nodes alone. The
// grid also uses it to keep rounding from costing a column.
constexpr float kSlack = 0.01f;

ActiveList<Layout> layouts;

/// Lines the cells up along one axis and aligns them on the other.
Vec2 LineUp(auto& cells, float Vec2::*along, float Vec2::*across, float spacing, Alignment alignment) {
    Vec2 block;
    for (auto& cell : cells) {
        // Widths of 30 and 50 with a spacing of 10 give corners at 0 and 40 and a block of 90.
        // Corners are set afresh, so the same cells can be lined up again.
        cell.corner.*along = block.*along + (&cell == &cells.front() ? 0 : spacing);
        block.*along = cell.corner.*along + cell.size.*along;
        block.*across = std::max(block.*across, cell.size.*across);
    }
    // Needs a second pass, because the block's extent across is known only after the last cell.
    for (auto& cell : cells) cell.corner.*across = ((block - cell.size) * AlignmentShare(alignment)).*across;
    return block;
}

void Resize(RectTransform& node, Vec2 size) {
    if (Distance(node.Size(), size) > kSlack) node.SetSize(size);
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("alignment", &Layout::alignment)
        .Field("padding", &Layout::padding)
        .Field("fitWidth", &Layout::fitWidth)
        .Field("fitHeight", &Layout::fitHeight);
}

void Layout::Arrange() {
    const Ref<RectTransform> own = GetRectTransform();
    if (!own) return;
    std::vector<Cell> cells;
    for (Transform* child : own->ChildList()) {
        auto* node = child->Node().ActiveSelf() ? dynamic_cast<RectTransform*>(child) : nullptr;
        if (!node) continue;
        // The inner layout may change its node's size, which the next line reads.
        if (const Ref<Layout> inner = node->GetComponent<Layout>(); inner && inner->Enabled()) inner->Arrange();
        cells.push_back({node, {}, node->Size()});
    }

    const Vec2 block = Measure(cells, own->Size() - padding * 2);
    const Vec2 snug = block + padding * 2;
    Resize(*own, {fitWidth ? snug.x : own->Size().x, fitHeight ? snug.y : own->Size().y});

    // Read after the resize, so that it already has the fitted size.
    const Rect rect = own->LocalRect();
    // In a node 200 wide with a padding of 10, a block of 100 leaves 80 over; a share of one half
    // makes the margin 50. If the block is too large, the remainder is negative and the overflow
    // is spread by the same share.
    const Vec2 margin = padding + (rect.Size() - snug) * AlignmentShare(alignment);
    for (const auto& [node, corner, size] : cells) {
        Resize(*node, size);
        // Cells count downwards from the top, while the node's y grows upwards, hence the
        // subtraction from the upper edge.
        const Vec2 lowerLeft{rect.x + margin.x + corner.x, rect.Max().y - margin.y - corner.y - size.y};
        // A node's position is that of its pivot, so the pivot's share of the size is added. Its
        // depth is kept.
        const Vec3 position = WithZ(lowerLeft + size * node->Pivot(), node->LocalPosition().z);
        if (Distance(node->LocalPosition(), position) > kSlack) node->SetLocalPosition(position);
    }
}

void Layout::ArrangeAll() {
    layouts.ForEach([](Layout& layout) { Guarded(&layout, [&] { layout.Arrange(); }); });
}

void Layout::OnEnable() {
    layouts.Add(this);
    Arrange();
}

void Layout::OnDisable() {
    layouts.Remove(this);
}

void RowLayout::Describe(Schema<RowLayout>& schema) {
    schema.Inherit<Layout>().Field("spacing", &RowLayout::spacing).Field("fitTexts", &RowLayout::fitTexts);
}

Vec2 RowLayout::Measure(std::vector<Cell>& cells, Vec2 room) const {
    std::vector<Cell*> texts;
    float textWidth = 0;
    for (Cell& cell : cells) {
        if (const Ref<Text> text = fitTexts ? cell.node->GetComponent<Text>() : nullptr) {
            // Rounded up, so that the text gets no less than it asked for.
            cell.size.x = std::ceil(text->PreferredWidth());
            textWidth += cell.size.x;
            texts.push_back(&cell);
        }
    }
    const Vec2 block = LineUp(cells, &Vec2::x, &Vec2::y, spacing, alignment);
    // A node that fits its width grows with the row, so nothing has to give way. The last test
    // also keeps the division below from dividing by zero.
    if (fitWidth || block.x <= room.x || textWidth <= 0) return block;

    // Texts bear the shortage in proportion to their widths: a block of 300 in a room of 240 with
    // 120 of text halves each of them. If the texts together are narrower than the shortage, they
    // go to 0 and the row still sticks out.
    for (Cell* cell : texts) cell->size.x *= Clamp01(1 - (block.x - room.x) / textWidth);
    // The corners were set for the old widths.
    return LineUp(cells, &Vec2::x, &Vec2::y, spacing, alignment);
}

void ColumnLayout::Describe(Schema<ColumnLayout>& schema) {
    schema.Inherit<Layout>().Field("spacing", &ColumnLayout::spacing).Field("fitTexts", &ColumnLayout::fitTexts);
}

// The room is not considered: a column too tall for its node sticks out.
Vec2 ColumnLayout::Measure(std::vector<Cell>& cells, Vec2) const {
    for (Cell& cell : cells) {
        if (const Ref<Text> text = fitTexts ? cell.node->GetComponent<Text>() : nullptr) {
            cell.size.y = text->PreferredHeight();
        }
    }
    return LineUp(cells, &Vec2::y, &Vec2::x, spacing, alignment);
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<Layout>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
}

Vec2 GridLayout::Measure(std::vector<Cell>& cells, Vec2 room) const {
    const Vec2 pitch = cellSize + spacing;
    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and a spacing of 10 holds 330 / 110 = 3 columns.
    const int fitting = pitch.x > 0 ? FloorToInt((room.x + spacing.x + kSlack) / pitch.x) : 1;
    // At least one, as the divisions below need it.
    const int perRow = columns > 0 ? columns : std::max(1, fitting);
    Vec2 block;
    for (int i = 0; Cell & cell : cells) {
        cell.corner = pitch * Vec2{static_cast<float>(i % perRow), static_cast<float>(i / perRow)};
        cell.size = cellSize;
        // The widest row decides the width, the last cell the height.
        block = {std::max(block.x, cell.corner.x + cellSize.x), cell.corner.y + cellSize.y};
        ++i;
    }
    return block;
}

}  // namespace engine
