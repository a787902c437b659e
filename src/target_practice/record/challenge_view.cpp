/*
 * Shows a list of challenge rows as pages of buttons that the player turns with left and right.
 * ChallengeView cuts the rows into page-sized slices and hands them to the scroll manager along
 * with the tap handler. Each ChallengePage creates its buttons once and refills them from the
 * slice it is given. Recorded matches go through the same pages but get their own label and press
 * handler.
 */
#include "target_practice/record/challenge_view.h"

#include <algorithm>

#include "data/pro_challenge_data_ex.h"
#include "data/profile/player_proxy.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "replay/record/watch_match_importer.h"
#include "target_practice/menus/challenge_item.h"
#include "ui/widgets/page_view.h"

namespace {

/// The node under a record's button that shows when it was recorded.
constexpr std::string_view kRecordTime = "RecordTime";

}  // namespace

void ChallengePage::Describe(engine::Schema<ChallengePage>& schema) {
    schema.Inherit<ScrollableCell>()
        .Field("Bg", &ChallengePage::Bg)
        .Field("Content", &ChallengePage::Content)
        .Field("ItemPrefab", &ChallengePage::ItemPrefab)
        .Field("NUMBER_OF_COLUMNS", &ChallengePage::NUMBER_OF_COLUMNS)
        .Field("NUMBER_OF_ROWS", &ChallengePage::NUMBER_OF_ROWS);
}

// `buttons` and `items` are filled together, so the same index in both means the same cell;
// ConfigureCellData relies on that.
void ChallengePage::OnCreate() {
    OnInit();
    for (int i = 0; i < PageSize(); ++i) {
        const engine::Ref<engine::Object> button = engine::Instantiate(ItemPrefab, Content);
        button->SetActive(true);
        buttons.push_back(button);
        items.push_back(button->GetComponentInChildren<ChallengeItem>(true));
    }
}

void ChallengePage::ConfigureCellData() {
    // The pointer form of any_cast gives null instead of throwing when the cell holds no Rows, and
    // every button is then hidden.
    const auto* rows = std::any_cast<Rows>(&dataObject);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::Ref<ChallengeItem>& item = items[i];
        // A short last page leaves cells over: with 2 rows on a page of 4, buttons 0 and 1 are
        // shown and 2 and 3 hidden.
        const ProChallengeData* row = rows && i < rows->size() ? (*rows)[i] : nullptr;
        buttons[i]->SetActive(row != nullptr);
        if (!row) continue;
        item->itemworker = controller ? controller->itemworker : nullptr;
        item->ConfigureCellData(row, currencyAniCtrl);

        // Plain rows fail the cast and keep the setup from ConfigureCellData above.
        const auto* recorded = dynamic_cast<const ProChallengeDataEx*>(row);
        if (!recorded || !recorded->recSample) continue;
        // A record is played, not entered: it can be tapped whatever the player's progress.
        item->ShowAsRecord();
        if (const auto time = buttons[i]->GetTransform()->FindDeep(kRecordTime)) {
            if (const auto text = time->GetComponent<engine::Text>()) text->SetText(recorded->recSample->name);
        }
        const auto press = item->GetComponent<engine::Button>();
        press->SetInteractable(true);
        // Cells are refilled, so without this each refill would add another handler and one tap
        // would play the record several times.
        press->onClick.Clear();
        // The handler keeps a pointer to the row, so the rows must outlive the buttons' use of
        // them.
        press->onClick.Add(item.Get(), [item, recorded] {
            if (item->itemworker) item->itemworker(*recorded);
        });
    }
}

void ChallengeView::Describe(engine::Schema<ChallengeView>& schema) {
    schema.Field("BtnRight", &ChallengeView::BtnRight)
        .Field("BtnLeft", &ChallengeView::BtnLeft)
        .Field("scrollMgr", &ChallengeView::scrollMgr)
        .Field("pagePrefab", &ChallengeView::pagePrefab);
}

void ChallengeView::Validate() const {
    if (!scrollMgr || !pagePrefab) throw engine::ContentError("a ChallengeView needs scrollMgr and pagePrefab");
}

void ChallengeView::Start() {
    if (BtnRight) BtnRight->onClick.Add(this, &ChallengeView::goToNext);
    if (BtnLeft) BtnLeft->onClick.Add(this, &ChallengeView::goToPrev);
    scrollMgr->OnPageChanged = [this](int) { ShowTurns(); };
    ShowTurns();
}

void ChallengeView::goToNext() {
    // No bounds are checked here; ShowTurns hides the button that would lead past either end.
    scrollMgr->PageTo(scrollMgr->CurrentPage() + 1);
}

void ChallengeView::goToPrev() {
    scrollMgr->PageTo(scrollMgr->CurrentPage() - 1);
}

void ChallengeView::showRows(const ChallengePage::Rows& rows, std::function<void(const ProChallengeData&)> worker) {
    // At least 1, because a size of 0 would keep the loop below from advancing and would divide by
    // zero in SetPage.
    const int size = std::max(pagePrefab->PageSize(), 1);
    std::vector<std::any> pageData;
    // Ten rows in pages of 4 give the slices 0-3, 4-7 and 8-9. The `pageData.empty()` test lets an
    // empty list through once, so there is always at least one page.
    for (std::size_t first = 0; first < rows.size() || pageData.empty(); first += size) {
        const std::size_t last = std::min(rows.size(), first + size);
        pageData.emplace_back(ChallengePage::Rows(rows.begin() + first, rows.begin() + last));
        if (last >= rows.size()) break;
    }
    pages = static_cast<int>(pageData.size());
    // Set before the data goes in, because a page copies its controller's worker into the items
    // while it is being configured.
    scrollMgr->itemworker = std::move(worker);
    scrollMgr->InitializeWithData(std::move(pageData));
    // Opens at the player's progress, counting pages from 0: a highest level of 6 with pages of 4
    // gives 7 / 4 = 1, the second page.
    scrollMgr->SetPage((PlayerProxy::Instance().maxlevel() + 1) / size);
    ShowTurns();
}

void ChallengeView::ShowTurns() {
    const int page = scrollMgr->CurrentPage();
    if (BtnLeft) BtnLeft->GetObject()->SetActive(page > 0);
    // With 3 pages, page 2 is the last: 2 + 1 is not below 3, so the right button goes.
    if (BtnRight) BtnRight->GetObject()->SetActive(page + 1 < pages);
}
