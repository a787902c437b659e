/*
 * Stores what the list hands over at each binding and shows or hides the cell to match.
 */
#include "ui/widgets/scrollable_cell.h"

#include "engine/scene/scene.h"
#include "ui/widgets/currency_ani_ctrl.h"

void ScrollableCell::Describe(engine::Schema<ScrollableCell>& schema) {
    schema.Field("deactivateIfNull", &ScrollableCell::deactivateIfNull);
}

void ScrollableCell::Init(engine::Ref<ScrollableAreaController> list, std::any data, int index, float height,
                          float width, engine::Ref<ScrollableCell> parent) {
    controller = list;
    dataObject = std::move(data);
    dataIndex = index;
    cellHeight = height;
    cellWidth = width;
    parentCell = parent;
    // Works both ways: a cell hidden by an empty binding comes back with the next item. With the
    // flag off, its state is left alone.
    if (deactivateIfNull) GetObject()->SetActive(dataObject.has_value());
}

void ScrollableCell::OnInit() {
    currencyAniCtrl = engine::FindComponent<CurrencyAniCtrl>();
}
