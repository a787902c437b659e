#pragma once

#include "engine/ui/pointer_event.h"
#include "ui/widgets/scrollable_area_controller.h"

/// A horizontal list of whole pages, which eases to one of them after each drag.
class PageView : public ScrollableAreaController, public engine::BeginDragHandler, public engine::EndDragHandler {
public:
    static void Describe(engine::Schema<PageView>& schema);

    /// Calls `Init` itself.
    void InitializeWithData(std::vector<std::any> data) override;

    // These two ignore an index that is no page. The first eases there, the second jumps.
    void PageTo(int index);
    void SetPage(int index);
    /// Moves nothing.
    void SetPageIndex(int index);
    int CurrentPage() const { return currentPageIndex; }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void Update() override;

    std::function<void(int)> OnPageChanged;

private:
    bool IsPage(int index) const { return index >= 0 && index < std::ssize(posList); }

    /// Snaps a second.
    float smooting = 4;
    /// A drag turns a page once its length in pages and this add up to 1.
    float sensitivity = 0;

    /// Each page's normalised position.
    std::vector<float> posList;
    int currentPageIndex = 0;
    float targethorizontal = 0, startDragHorizontal = 0;
    /// Seconds into the snap.
    float startTime = 0;
    bool isDrag = false, stopMove = true;
};
