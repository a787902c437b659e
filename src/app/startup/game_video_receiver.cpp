#include "app/startup/game_video_receiver.h"

#include <filesystem>

#include "data/loading/res_loader_mgr.h"
#include "engine/animation/tween.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "framework/facade/app_facade.h"
#include "framework/scene_name.h"
#include "gameplay/shooting/drag_processor.h"
#include "replay/harness/socket_engine.h"
#include "replay/record/record_names.h"

namespace {

constexpr float kHandOverDelay = 0.1f;

/// The full path of an envelope named by its full path or relative to the record folder; nothing outside it.
std::optional<std::string> InRecordFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(QV::Record::RecordFolder(), error);
    if (error || folder.empty()) return std::nullopt;
    const fs::path full = fs::weakly_canonical(folder / fs::path(path), error);
    if (error) return std::nullopt;
    const fs::path relative = full.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
    return full.string();
}

}  // namespace

void GameVideoReceiver::Describe(engine::Schema<GameVideoReceiver>& schema) {
    schema.Method("OnGameVideoFinished", &GameVideoReceiver::OnGameVideoFinished);
}

GameVideoReceiver::GameVideoReceiver() = default;
GameVideoReceiver::~GameVideoReceiver() = default;

void GameVideoReceiver::Start() {
    if (socket || !engine::Settings::GetBool("harness.enabled")) return;
    int port = engine::Settings::GetInt("harness.port", kDefaultPort);
    if (port <= 0 || port > 65535) {
        engine::Log::Warning("The setting \"harness.port\" is {}, which is no port; {} is used in its place", port,
                             kDefaultPort);
        port = kDefaultPort;
    }
    socket = std::make_unique<QV::Record::SocketEngine>();
    socket->Socket_OnReceive = [this](const std::string& fileName) { receiver(fileName); };
    socket->OnLogin({static_cast<std::uint16_t>(port)});
}

void GameVideoReceiver::receiver(const std::string& fileName) {
    const std::optional<std::string> path = InRecordFolder(fileName);
    if (!path) {
        engine::Log::Warning("The harness sent {}, which is not in the record folder", fileName);
        return;
    }
    videoFileName = *path;
    closeShootView();
}

void GameVideoReceiver::closeShootView() {
    if (engine::Scenes::ActiveName() == SceneName::RecScene) return recRealStart();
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
    AppFacade::Instance().SendNotification(EventsEnum::kRecordSent, videoFileName);
}

void GameVideoReceiver::OnGameVideoFinished(std::string_view) {
    if (socket) socket->OnSend(kFinished);
}
