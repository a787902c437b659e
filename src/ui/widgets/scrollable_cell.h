#pragma once

#include <any>

#include "engine/scene/component.h"

class CurrencyAniCtrl;
class ScrollableAreaController;

/// The base of a list's cells. The list binds one cell to many items in turn, so `ConfigureCellData` sets all that
/// differs between them.
class ScrollableCell : public engine::Component {
public:
    static void Describe(engine::Schema<ScrollableCell>& schema);

    /// `data` is empty for a place beyond either end of the list.
    virtual void Init(engine::Ref<ScrollableAreaController> list, std::any data, int index, float height = 0,
                      float width = 0, engine::Ref<ScrollableCell> parent = nullptr);
    virtual void ConfigureCellData() {}
    void ConfigureCell() { ConfigureCellData(); }

    const std::any& DataObject() const { return dataObject; }
    void SetDataObject(std::any data) { dataObject = std::move(data); }
    int DataIndex() const { return dataIndex; }

protected:
    /// Finds the scene's currency animation. A derived cell calls this when it is created.
    void OnInit();

    engine::Ref<ScrollableAreaController> controller;
    std::any dataObject;
    int dataIndex = 0;
    float cellHeight = 0, cellWidth = 0;
    /// A cell without data is hidden.
    bool deactivateIfNull = true;
    engine::Ref<ScrollableCell> parentCell;
    engine::Ref<CurrencyAniCtrl> currencyAniCtrl;
};
