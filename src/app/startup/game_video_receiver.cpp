/*
 * Plays match records that a harness names over a socket, one at a time, and answers with the
 * outcome. A name passes from `receiver` into the `waiting` queue, and Update hands the front one
 * to Play, which checks the envelope, brings up the record scene and sends kRecordSent. `playing`
 * blocks the queue until OnGameVideoFinished or OnGameVideoUnreadable clears it, so a playback has
 * to end in one of these two.
 */
#include "app/startup/game_video_receiver.h"

#include <filesystem>

#include "data/loading/res_loader_mgr.h"
#include "engine/animation/tween.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "framework/facade/app_facade.h"
#include "framework/scene_name.h"
#include "framework/settings/game_settings.h"
#include "gameplay/shooting/drag_processor.h"
#include "replay/harness/socket_engine.h"
#include "replay/record/record_names.h"
#include "replay/record/watch_match_importer.h"

namespace {

// In seconds; gives a newly loaded record scene time to make the mediator that takes the file
// name.
constexpr float kHandOverDelay = 0.1f;
/// The scene of a watched battle.
constexpr std::string_view kWatchScene = "Watch";

/// The full path of an envelope named by its full path or relative to the record folder; nothing outside it.
std::optional<std::string> InRecordFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Links and dots are resolved in both paths before they are compared. The weak form also
    // accepts a path whose last parts do not exist.
    const fs::path folder = fs::weakly_canonical(QV::Record::RecordFolder(), error);
    if (error || folder.empty()) return std::nullopt;
    // Joining with an absolute path replaces the folder altogether, which is how a full path is
    // accepted as well as a relative one.
    const fs::path full = fs::weakly_canonical(folder / fs::path(path), error);
    if (error) return std::nullopt;
    const fs::path relative = full.lexically_relative(folder);
    // "a/b.bin" stays inside and is kept, "../b.bin" starts with ".." and is refused, and "." is
    // the folder itself. Whole path parts are compared, so a file named "..b" is not mistaken for
    // a step upwards.
    if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
    return full.string();
}

}  // namespace

void GameVideoReceiver::Describe(engine::Schema<GameVideoReceiver>& schema) {
    schema.Method("OnGameVideoFinished", &GameVideoReceiver::OnGameVideoFinished)
        .Method("OnGameVideoUnreadable", &GameVideoReceiver::OnGameVideoUnreadable);
}

GameVideoReceiver::GameVideoReceiver() = default;
// Defined here, where SocketEngine is a complete type, as its owning pointer needs in order to
// delete it.
GameVideoReceiver::~GameVideoReceiver() = default;

void GameVideoReceiver::Start() {
    // A socket that is already open is kept, and without the harness setting none is opened, so
    // Answer then sends nothing.
    if (socket || !engine::Settings::Get(GameSettings::kHarnessEnabled)) return;
    const int port = engine::Settings::Get(GameSettings::kHarnessPort);
    socket = std::make_unique<QV::Record::SocketEngine>();
    socket->Socket_OnReceive = [this](const std::string& fileName) { receiver(fileName); };
    socket->OnLogin({static_cast<std::uint16_t>(port)});
}

void GameVideoReceiver::Update() {
    // A watched battle goes back to the record screen once it has wound down.
    if (playing || waiting.empty() || engine::Scenes::ActiveName() == kWatchScene) return;
    // The path is moved out before the pop destroys the queue's element.
    const std::string path = std::move(waiting.front());
    waiting.pop_front();
    Play(path);
}

void GameVideoReceiver::receiver(const std::string& fileName) {
    const std::optional<std::string> path = InRecordFolder(fileName);
    if (!path) {
        engine::Log::Warning("The harness sent {}, which is not in the record folder", fileName);
        return Answer(kRefused);
    }
    // The record being played has left the queue already, so it does not count towards this limit.
    if (waiting.size() >= kMostWaiting) {
        engine::Log::Warning("The harness sent {} while {} records wait to be played, and it is refused", fileName,
                             waiting.size());
        return Answer(kRefused);
    }
    waiting.push_back(*path);
    // Starts the record at once if nothing is playing, instead of on the next frame.
    Update();
}

void GameVideoReceiver::Play(const std::string& path) {
    playing = true;
    // The callback holds its own copy of the path and a reference that it tests first, since this
    // component may be gone when the check ends. The flag is set before the check, so no second
    // record can start meanwhile.
    QV::Record::WatchMatchImporter::CheckEnvelope(path, [self = engine::Ref(this), path](bool holdsARecord) {
        if (!self) return;
        if (!holdsARecord) return self->OnGameVideoUnreadable("");
        self->videoFileName = path;
        self->closeShootView();
    });
}

void GameVideoReceiver::Answer(std::string_view answer) {
    if (socket) socket->OnSend(answer);
}

void GameVideoReceiver::closeShootView() {
    // The record scene is not loaded again when it is already open.
    if (engine::Scenes::ActiveName() == SceneName::RecScene) {
        // A screen that has only just opened is still making its mediator.
        if (engine::Scenes::SecondsSinceLoad() >= kHandOverDelay) return recRealStart();
        // The full delay counts from now: at 0.04 s after the load, the name goes out at about
        // 0.14 s.
        return recStart(std::string(SceneName::RecScene));
    }
    // The running scene is wound down before the load begins: its simulated input is dropped,
    // kFree is sent and the tweens are cancelled.
    QV::Util::DragProcessor::SimuInput = nullptr;
    AppFacade::Instance().SendNotification(EventsEnum::kFree);
    engine::Tween::CancelAll();
    QV::Loader::ResLoaderMgr::Instance().LoadSceneAsync(std::string(SceneName::RecScene),
                                                        QV::Loader::ResCacheMode::Prefab, nullptr,
                                                        [self = engine::Ref(this)](const std::string& name) {
                                                            if (self) self->recStart(name);
                                                        });
}

void GameVideoReceiver::recStart(const std::string&) {
    CallLater(kHandOverDelay, [this] { recRealStart(); });
}

void GameVideoReceiver::recRealStart() {
    // The file name comes from `videoFileName`, so Play's callback must store it before it calls
    // closeShootView.
    AppFacade::Instance().SendNotification(EventsEnum::kRecordSent, videoFileName);
}

void GameVideoReceiver::OnGameVideoFinished(std::string_view) {
    // Only the flag is cleared here; the next waiting record is picked up by a later Update.
    playing = false;
    Answer(kFinished);
}

// Also called from Play when the envelope holds no record, so both failures free the queue and
// give the harness the same answer.
void GameVideoReceiver::OnGameVideoUnreadable(std::string_view) {
    playing = false;
    Answer(kRefused);
}
