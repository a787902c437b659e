/*
 * Shows a long list through a small ring of reused cells. Init measures the viewport and makes the
 * cells, and must run before InitializeWithData, which sizes the content for all items and binds
 * the first ones. After that LateUpdate turns the content's offset into a line number and MoveTo
 * rotates the deque until it starts there, with Bind placing and filling each cell that changes.
 * The deque's order and initialIndex must always change together, because item indices are worked
 * out from both.
 */
#include "ui/widgets/scrollable_area_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "ui/widgets/scrollable_cell.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

void ScrollableAreaController::Describe(engine::Schema<ScrollableAreaController>& schema) {
    schema.Field("cellPrefab", &ScrollableAreaController::cellPrefab)
        .Field("NUMBER_OF_COLUMNS", &ScrollableAreaController::NUMBER_OF_COLUMNS)
        .Field("Reverse", &ScrollableAreaController::Reverse)
        .Field("canvasRec", &ScrollableAreaController::canvasRec)
        .Field("cellOffset", &ScrollableAreaController::cellOffset)
        .Field("adapationType", &ScrollableAreaController::adapationType)
        .Field("mapCell", &ScrollableAreaController::mapCell);
}

void ScrollableAreaController::Validate() const {
    if (!GetComponent<engine::ScrollView>() || !cellPrefab || !mapCell || !canvasRec) {
        throw engine::ContentError("a list needs a ScrollView, cellPrefab, mapCell and canvasRec");
    }
    // Both sizes are divisors when lines are counted and when the scroll offset is turned into a
    // line.
    if (mapCell->Size().x <= 0 || mapCell->Size().y <= 0) throw engine::ContentError("mapCell has no size");
}

void ScrollableAreaController::Init() {
    // An empty `rect` marks a list that has not been set up.
    if (rect) return;
    rect = GetComponent<engine::ScrollView>();
    content = rect->Content();
    cellWidth = mapCell->Size().x;
    cellHeight = mapCell->Size().y;
    // Later code divides by the column count, so it must not be 0.
    NUMBER_OF_COLUMNS = std::max(NUMBER_OF_COLUMNS, 1);

    const Vec2 viewport = rect->Viewport()->Size();
    // Counted before any scaling, which can only enlarge the cells along this axis, so the count
    // stays sufficient. A viewport of 500 with cells of 120 gives 5 lines.
    visibleCellsRowCount =
        static_cast<int>(std::ceil(rect->Horizontal() ? viewport.x / cellWidth : viewport.y / cellHeight));
    if (adapationType == AdapationType::Scale) ScaleToScreen();
    if (adapationType == AdapationType::ModifyColumns) FitColumns(viewport);

    content->SetSize({rect->GetRectTransform()->Size().x, content->Size().y});
    // The extra line covers the moment when the first is partly scrolled out: 3 columns and 5
    // lines make 18 cells.
    const int visibleCellsTotalCount = NUMBER_OF_COLUMNS * (visibleCellsRowCount + 1);
    for (int made = 0; made < visibleCellsTotalCount; ++made) cellsInUse.push_back(MakeCell());
    // Stays hidden until InitializeWithData has something to bind.
    content->GetObject()->SetActive(false);
}

Vec2 ScrollableAreaController::ReferenceResolution() const {
    return canvasRec->GetComponent<engine::Canvas>()->ReferenceResolution();
}

void ScrollableAreaController::ScaleToScreen() {
    const Vec2 screen = engine::Screen::Size(), reference = ReferenceResolution();
    // Compares the two aspect ratios: a 2400 by 1080 screen against a 1920 by 1080 reference gives
    // 1.25. Narrower screens are held at 1.
    adaptationScale = std::max((screen.x / reference.x) / (screen.y / reference.y), 1.0f);
    cellWidth *= adaptationScale;
    cellHeight *= adaptationScale;
}

void ScrollableAreaController::FitColumns(Vec2 viewport) {
    const bool horizontal = rect->Horizontal();
    const float room = horizontal ? viewport.y : viewport.x;
    float& extent = horizontal ? cellHeight : cellWidth;
    float& offset = horizontal ? cellOffset.y : cellOffset.x;

    // Kept before NUMBER_OF_COLUMNS is overwritten, since the scale compares the two counts.
    const auto authored = static_cast<float>(NUMBER_OF_COLUMNS);
    const float columns = std::max(std::floor(room / extent), 1.0f);
    const float scale = horizontal && !Reverse ? room / (ReferenceResolution().y * columns / authored) : 1;
    const float share = room / columns;

    NUMBER_OF_COLUMNS = static_cast<int>(columns);
    // Must precede the change of `extent`, whose old value it reads. With room 700, extent 150,
    // offset 75 and scale 1, four cells fit with a share of 175, and the offset becomes 87.5.
    offset = scale * (share - (extent - 2 * offset)) / 2;
    extent = scale * share;
}

Ref<ScrollableCell> ScrollableAreaController::MakeCell() const {
    const Ref<ScrollableCell> cell = engine::Instantiate(cellPrefab, Ref<engine::Transform>(content));
    const auto node = cell->GetComponent<engine::RectTransform>();
    node->SetLocalScale(node->LocalScale() * adaptationScale);
    node->SetSize({cellWidth, cellHeight});
    cell->GetObject()->SetLayer(GetObject()->Layer());
    cell->GetObject()->SetActive(false);
    return cell;
}

void ScrollableAreaController::InitializeWithData(std::vector<std::any> data) {
    if (!allCellsData) initpostion = ScrollPosition();
    allCellsData = std::move(data);
    initialIndex = 0;

    const auto lines = static_cast<float>(LineCount());
    const Vec2 size = content->Size();
    content->GetObject()->SetActive(true);
    content->SetSize(rect->Horizontal() ? Vec2{cellWidth * lines, size.y} : Vec2{size.x, cellHeight * lines});

    int index = 0;
    for (const Ref<ScrollableCell>& cell : cellsInUse) {
        // Activated before binding, because the cell's Init may hide it again for want of data.
        cell->GetObject()->SetActive(true);
        Bind(*cell, index++);
    }
}

void ScrollableAreaController::LateUpdate() {
    if (allCellsData) MoveTo(FirstVisibleLine());
}

void ScrollableAreaController::moveNext(bool right) {
    if (allCellsData) MoveTo(initialIndex + (right ? 1 : -1));
}

int ScrollableAreaController::LineCount() const {
    const int count = allCellsData ? static_cast<int>(allCellsData->size()) : 0;
    // Rounds up, so 10 items in 3 columns take 4 lines.
    return (count + NUMBER_OF_COLUMNS - 1) / NUMBER_OF_COLUMNS;
}

float ScrollableAreaController::ScrollPosition() const {
    return rect->Horizontal() ? content->LocalPosition().x : content->LocalPosition().y;
}

int ScrollableAreaController::FirstVisibleLine() const {
    const float moved = ScrollPosition() - initpostion;
    if (rect->Horizontal()) return static_cast<int>(-moved / cellWidth);
    return static_cast<int>((Reverse ? -moved : moved) / cellHeight);
}

void ScrollableAreaController::MoveTo(int line) {
    // The upper bound is applied last and may go below 0. With 5 visible lines, 20 lines stop at
    // 14, while 3 lines give -3: the six bound lines are then -3 to 2, which still include every
    // item.
    line = std::min(std::max(line, 0), LineCount() - visibleCellsRowCount - 1);
    const int cells = static_cast<int>(cellsInUse.size());

    for (; initialIndex < line; ++initialIndex) {
        for (int place = 0; place < NUMBER_OF_COLUMNS; ++place) {
            cellsInUse.push_back(cellsInUse.front());
            cellsInUse.pop_front();
            Bind(*cellsInUse.back(), cells + NUMBER_OF_COLUMNS * initialIndex + place);
        }
    }
    for (; initialIndex > line; --initialIndex) {
        for (int place = 1; place <= NUMBER_OF_COLUMNS; ++place) {
            cellsInUse.push_front(cellsInUse.back());
            cellsInUse.pop_back();
            Bind(*cellsInUse.front(), NUMBER_OF_COLUMNS * initialIndex - place);
        }
    }
}

void ScrollableAreaController::Bind(ScrollableCell& cell, int index) {
    const auto line = static_cast<float>(index / NUMBER_OF_COLUMNS);
    const auto place = static_cast<float>(index % NUMBER_OF_COLUMNS);
    const Vec2 fromFirst = rect->Horizontal() ? Vec2{cellWidth * line, -cellHeight * place}
                                              : Vec2{cellWidth * place, cellHeight * (Reverse ? line : -line)};
    // cellOffset is in unscaled units, while the cell sizes already carry the scale.
    cell.GetTransform()->SetLocalPosition(engine::WithZ(cellOffset * adaptationScale + fromFirst));

    const bool hasItem = index >= 0 && index < std::ssize(*allCellsData);
    // Init must come first, as it stores the item that ConfigureCellData is to show.
    cell.Init(this, hasItem ? (*allCellsData)[index] : std::any(), index);
    cell.ConfigureCellData();
}

// A position set before the first binding becomes the zero point from which scrolling is measured.
void ScrollableAreaController::setContentLocalPostion(Vec3 position) {
    if (content) content->SetLocalPosition(position);
}

void ScrollableAreaController::setContentAnchoredPosition(Vec2 position) {
    if (content) content->SetAnchoredPosition(position);
}

// InitializeWithData overwrites the length along the scroll axis, so a length set before it is
// lost.
void ScrollableAreaController::SetContentSize(Vec2 size) {
    if (content) content->SetSize(size);
}

Vec3 ScrollableAreaController::getContentLocalPostion() const {
    return content ? content->LocalPosition() : Vec3{};
}

Vec2 ScrollableAreaController::getContentAnchoredPosition() const {
    return content ? content->AnchoredPosition() : Vec2{};
}

Vec2 ScrollableAreaController::GetContentSize() const {
    return content ? content->Size() : Vec2{};
}
