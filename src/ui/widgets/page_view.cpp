/*
 * Keeps a horizontal scroll list on whole pages. InitializeWithData works out each page's scroll
 * position; until then there are no pages, and drags and page calls are ignored. The end of a drag
 * picks a page and hands it to PageTo, which sets a target that Update eases towards. A drag stops
 * the easing until it ends.
 */
#include "ui/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

void PageView::Describe(engine::Schema<PageView>& schema) {
    schema.Inherit<ScrollableAreaController>()
        .Field("smooting", &PageView::smooting)
        .Field("sensitivity", &PageView::sensitivity);
}

void PageView::InitializeWithData(std::vector<std::any> data) {
    Init();
    ScrollableAreaController::InitializeWithData(std::move(data));

    posList = {0};
    const auto last = static_cast<float>(LineCount() - 1);
    // Five pages give 0, 0.25, 0.5, 0.75 and 1. With a single page the loop does not run, so
    // nothing is divided by 0.
    for (int page = 1; page < LineCount(); ++page) posList.push_back(static_cast<float>(page) / last);
}

void PageView::PageTo(int index) {
    if (!IsPage(index)) return;
    SetPageIndex(index);
    targethorizontal = posList[index];
    startTime = 0;
    isDrag = stopMove = false;
}

void PageView::SetPage(int index) {
    if (!IsPage(index)) return;
    rect->SetHorizontalPosition(posList[index]);
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    // The index is stored before the call, so a listener that asks for the current page gets the
    // new one. Setting the same page again tells nobody.
    if (std::exchange(currentPageIndex, index) != index && OnPageChanged) OnPageChanged(index);
}

void PageView::OnBeginDrag(const engine::PointerEvent&) {
    if (posList.empty()) return;
    isDrag = true;
    startDragHorizontal = rect->NormalizedPosition().x;
}

void PageView::OnEndDrag(const engine::PointerEvent&) {
    if (posList.empty()) return;
    const int pages = static_cast<int>(posList.size());
    const float dragged = (rect->NormalizedPosition().x - startDragHorizontal) * static_cast<float>(pages);

    int steps = static_cast<int>(dragged);
    // A drag of 2.4 pages turns 2. One of 0.3 is too short by itself, but with a `sensitivity` of
    // 0.8 the sum is 1.1 and it turns one page its own way. With 0 it returns to the current page.
    if (steps == 0) steps = static_cast<int>(std::floor(std::abs(dragged) + sensitivity)) * (dragged > 0 ? 1 : -1);
    PageTo(std::clamp(currentPageIndex + steps, 0, pages - 1));
}

void PageView::Update() {
    if (isDrag || stopMove) return;
    startTime += engine::Time::Delta();
    const float progress = engine::Clamp01(startTime * smooting);
    // Starts from the present position each frame, not from where the drag ended, so the speed is
    // not even. At a `smooting` of 4 the progress reaches 1 after 0.25 s, and the page is then
    // exactly in place.
    rect->SetHorizontalPosition(engine::Lerp(rect->NormalizedPosition().x, targethorizontal, progress));
    stopMove = progress >= 1;
}
