/*
 * Turns recorded matches into level cards and hands them to the paged list. Rec loads the screen's
 * root, passes the scene's page list and view on to the RecView in it, and sends
 * kRecordScreenReady. RecMediator answers by setting the tap handler and calls loadView once the
 * records are listed.
 */
#include "target_practice/record/rec_view.h"

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/facade/app_facade.h"
#include "framework/scene_name.h"
#include "replay/record/watch_match_importer.h"
#include "target_practice/record/challenge_view.h"
#include "ui/widgets/page_view.h"

namespace {

constexpr std::string_view kRoot = "UnPack/RecRoot";

}  // namespace

void RecView::Describe(engine::Schema<RecView>& schema) {
    schema.Field("emptyNote", &RecView::emptyNote)
        .Field("unreadableNote", &RecView::unreadableNote)
        .Field("back", &RecView::back);
}

void RecView::Start() {
    if (back) back->onClick.Add(this, &RecView::OnBack);
}

void RecView::OnBack() {
    ResLoaderMgr::Instance().LoadSceneAsync(std::string(SceneName::GameScene));
}

void RecView::setWorker(Worker handler) {
    if (pView && !pView->itemworker) pView->itemworker = std::move(handler);
}

void RecView::loadView(const std::vector<QV::Record::RecSimpleInfo>& list, int unreadable) {
    const auto& levels = kestrix::DataService::Instance().challengeDataCfgs();
    // The pages are given pointers to the elements of `shown`. It is therefore filled completely
    // before showChallenge sees it, since a vector that grows moves its elements, and it must not
    // change afterwards without another showChallenge.
    shown.clear();
    for (const QV::Record::RecSimpleInfo& entry : list) {
        const ProChallengeData* level = levels.Find(entry.field_ID);
        if (!level) {
            engine::Log::Warning("{} is a record of level {}, which the tables do not have", entry.file_name,
                                 entry.field_ID);
            continue;
        }
        ProChallengeDataEx& card = shown.emplace_back();
        card.create(std::make_shared<QV::Record::RecSimpleInfo>(entry), *level);
    }
    // At most one note is on. Records that were all skipped for an unknown level count as none
    // here: with `unreadable` at 0 emptyNote shows, with 2 unreadableNote does.
    if (emptyNote) emptyNote->SetActive(shown.empty() && unreadable == 0);
    if (unreadableNote) unreadableNote->SetActive(shown.empty() && unreadable > 0);
    if (cView) cView->showChallenge(shown, pView ? pView->itemworker : nullptr);
}

void Rec::Describe(engine::Schema<Rec>& schema) {
    schema.Field("pView", &Rec::pView).Field("cView", &Rec::cView);
}

void Rec::OnCreate() {
    QV::Loader::ResLoaderMgr::Instance().LoadAsync(
        this, std::string(kRoot), [this](engine::Ref<engine::Object> prefab) {
            const auto view = engine::Instantiate(prefab)->GetComponent<RecView>();
            // Both references are set before the notification goes out, because setWorker does
            // nothing without pView and loadView shows no cards without cView.
            view->pView = pView;
            view->cView = cView;
            AppFacade::Instance().SendNotification(EventsEnum::kRecordScreenReady);
        });
}
