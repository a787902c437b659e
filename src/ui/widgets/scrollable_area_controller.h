#pragma once

#include <any>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

class ScrollableCell;
struct ProChallengeData;

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

/// A list of any length that keeps only the cells that fit its viewport and one line more, and binds the line that
/// scrolls out to the items that scroll in. A line is a row of a vertical list or a column of a horizontal one.
///
/// It follows the `ScrollView` of its node, so a template lists it after that.
class ScrollableAreaController : public engine::Component {
public:
    enum class AdapationType {
        Default,
        /// As many cells to a line as fit, at least one, spread evenly.
        ModifyColumns,
        /// Cells grow on a screen that is wider than the canvas's reference.
        Scale
    };

    static void Describe(engine::Schema<ScrollableAreaController>& schema);

    /// Measures the list and makes its cells. Only the first call counts.
    void Init();
    /// Binds the items from the first on. It may be called again with others.
    virtual void InitializeWithData(std::vector<std::any> data);
    /// Shifts the bound lines by one, until the next step follows the content again.
    void moveNext(bool right);

    // Before `Init` the setters do nothing and the getters give zero.
    void setContentLocalPostion(engine::Vec3 position);
    void setContentAnchoredPosition(engine::Vec2 position);
    void SetContentSize(engine::Vec2 size);
    engine::Vec3 getContentLocalPostion() const;
    engine::Vec2 getContentAnchoredPosition() const;
    engine::Vec2 GetContentSize() const;

    void LateUpdate() override;
    void Validate() const override;

    /// Starts a target-practice level. The owning screen sets it, and the cells hand it on.
    std::function<void(const ProChallengeData&)> itemworker;

protected:
    int LineCount() const;

    engine::Ref<engine::ScrollView> rect;
    engine::Ref<engine::RectTransform> content;
    float cellWidth = 30, cellHeight = 25;
    /// None until the first binding.
    std::optional<std::vector<std::any>> allCellsData;

private:
    engine::Vec2 ReferenceResolution() const;
    void ScaleToScreen();
    void FitColumns(engine::Vec2 viewport);
    engine::Ref<ScrollableCell> MakeCell() const;

    float ScrollPosition() const;
    int FirstVisibleLine() const;
    void MoveTo(int line);
    void Bind(ScrollableCell& cell, int index);

    engine::Ref<ScrollableCell> cellPrefab;
    int NUMBER_OF_COLUMNS = 1;
    /// A vertical list grows upwards; a horizontal one fits its columns without scaling them to the canvas.
    bool Reverse = false;
    engine::Ref<engine::RectTransform> canvasRec;
    /// From the content's origin to the first cell.
    engine::Vec2 cellOffset;
    AdapationType adapationType = AdapationType::Default;
    /// Gives the cells their size.
    engine::Ref<engine::RectTransform> mapCell;

    /// Every cell, in the order of the items that they are bound to.
    std::deque<engine::Ref<ScrollableCell>> cellsInUse;
    int visibleCellsRowCount = 0;
    /// The first bound line; below 0 when all items fit the viewport.
    int initialIndex = 0;
    /// Where the content stood along its axis at the first binding.
    float initpostion = 0;
    float adaptationScale = 1;
};
