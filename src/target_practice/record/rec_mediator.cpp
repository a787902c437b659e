/*
 * Connects the record screen, the importer of recorded matches and the battle. When the screen is
 * ready, the view gets its tap handler and the importer starts listing; kRecordsListed then fills
 * the view. A tapped card or a sent envelope makes the importer read one record, and kRecordRead
 * starts the battle from what the importer holds by then.
 */
#include "target_practice/record/rec_mediator.h"

#include "data/loading/res_loader_mgr.h"
#include "data/profile/player_proxy.h"
#include "engine/scene/scene.h"
#include "framework/facade/app_facade.h"
#include "gameplay/battle/static_object_manager.h"
#include "replay/record/watch_match_importer.h"
#include "target_practice/record/rec_view.h"

namespace {

/// An empty scene, which the field and the battle fill.
constexpr std::string_view kBattleScene = "Watch";
/// Where the harness that sent an envelope hears that it could not be played.
constexpr std::string_view kGlobal = "Global";
constexpr std::string_view kVideoUnreadable = "OnGameVideoUnreadable";

}  // namespace

RecMediator::RecMediator(std::string name, engine::Ref<engine::Object> root)
    : Mediator(std::move(name), root),
      view(root->GetComponent<RecView>()),
      importer(QV::Record::WatchMatchImporter::getInstance()) {}

std::vector<std::string_view> RecMediator::ListNotificationInterests() const {
    return {EventsEnum::kRecordScreenReady, EventsEnum::kRecordsListed, EventsEnum::kRecordRead,
            EventsEnum::kRecordSent};
}

void RecMediator::HandleNotification(const Notification& notification) {
    if (notification.name == EventsEnum::kRecordScreenReady) {
        view->setWorker([this](const ProChallengeData& card) {
            // Cards reach the handler as plain level rows. The cast gives null for a row without a
            // record, and a tap on it then does nothing.
            const auto* recorded = dynamic_cast<const ProChallengeDataEx*>(&card);
            if (recorded && recorded->recSample) importer.loadOneRec(*recorded->recSample);
        });
        importer.loadAsyncRecSample();
    } else if (notification.name == EventsEnum::kRecordsListed) {
        view->loadView(importer.allSnap(), importer.unreadable());
    } else if (notification.name == EventsEnum::kRecordSent) {
        // The pointer form of any_cast gives null instead of throwing when the body is not a
        // std::string, so such a notification is ignored.
        if (const auto* path = std::any_cast<std::string>(&notification.body)) readScreenData(*path);
    } else if (notification.name == EventsEnum::kRecordRead) {
        StartWatching();
    }
}

void RecMediator::readScreenData(const std::string& path) {
    importer.loadEnvelope(path, [] {
        if (const auto global = engine::FindObject(kGlobal)) global->Call(kVideoUnreadable, "");
    });
}

void RecMediator::StartWatching() {
    const QV::Protobuf::ProMatchBegin* begin = importer.matchBegin();
    if (!begin) {
        engine::Log::Warning("The record that was read holds no match to play");
        return;
    }
    // The frame rate comes from the record and is set before the battle scene is asked for. A
    // match start that was found is taken to mean that match() is there too.
    StaticObjectManager::RecordFrameRate = importer.match()->fr;
    PlayerProxy::Instance().create(begin->aid, begin->bid, begin->cid, begin->arid, begin->fid, Hand::RightHand,
                                   GameMode::Watch, GameType::TargetPractice);
    // The battle takes the place of the screen, in a scene of its own.
    ResLoaderMgr::Instance().LoadSceneAsync(std::string(kBattleScene), ResCacheMode::Prefab, nullptr,
                                            [level = begin->fid](const std::string&) {
                                                // The level was copied into the callback, which
                                                // therefore does not need `begin` to stay valid
                                                // until the scene has loaded.
                                                StaticObjectManager::LoadBattleField(level, GameType::TargetPractice);
                                            });
}
