/*
 * Brings the game up in stages and passes pause and quit on to the device state machine. The
 * engine settings are read first; with them the facade, the frame rate and the music are set up,
 * and then the install copy runs. Its end sends STARTUP, which sets off the loading of the tables,
 * while a failed read or copy ends at the error panel.
 */
#include "framework/global.h"

#include "app/startup/bg_music.h"
#include "app/startup/error_view.h"
#include "data/engine_cfg_reader.h"
#include "data/install/copy_on_install.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/save_manager.h"
#include "data/ui_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "framework/async_task.h"
#include "framework/core.h"
#include "framework/facade/app_facade.h"
#include "framework/framerate_controller.h"
#include "framework/scene_name.h"
#include "services/service_startup.h"

using engine::Preferences;
using QV::Data::EngineCfg;
using QV::FSM::DeviceState;

namespace {

// A pause or quit that comes before the state machine exists is dropped.
void ReportDeviceState(DeviceState state) {
    if (Core::DevFSM) Core::DevFSM->handleStateChg(state);
}

}  // namespace

void Global::OnCreate() {
    ServiceStartup::InitContrastTest(*this);
    engine::Screen::SetKeepAwake(true);
    engine::Application::SetTargetFrameRate(60);
    GetObject()->SurviveLoads();

    Core::defaultRun();
    QV::Data::EngineCfgReader::instance().ReadCfg(
        this, [this](const std::optional<EngineCfg>& cfg) { cfg ? ReadFinished(*cfg) : ErrorView::Show(); });

    engine::Time::SetScale(1);
    ServiceStartup::InitSocialSdk();
    ServiceStartup::InitAnalyticsSdk();
    // Only a player without a stored value gets the standard one; writing it at each start would
    // undo what was spent or gained.
    if (!Preferences::HasKey(physicalVaule)) Preferences::SetInt(physicalVaule, physicalStandard);
    engine::Scenes::activeChanged.Add(this, &Global::OnSceneChanged);
}

void Global::Start() {
    // A run that begins in another scene gets no login panel from here.
    if (engine::Scenes::ActiveName() == SceneName::SplashScene) {
        ResLoaderMgr::Instance().LoadAsync(UIManager::DungeonTemplate("CsLoginPanel"),
                                           [](engine::Ref<engine::Object> panel) { engine::Instantiate(panel); });
    }
    SaveManager::Instance().Init();
    ServiceStartup::InitEventService();
    ServiceStartup::InitStatisticsSdk();
}

void Global::ReadFinished(const EngineCfg& cfg) {
    // Must precede the copy, whose callback sends its notification through the facade that is
    // initialized here.
    Initializing(cfg);
    CopyOnInstall().ApplicationOn(this, *Core::DCore, nullptr, Installed, Installed, ErrorView::Show);
}

void Global::Initializing(const EngineCfg& cfg) {
    AppFacade::Instance().Initialize(cfg);
    const auto framerate = GetComponent<FramerateController>();
    // The rates are set before the controller is registered, so the first state it hears already
    // finds them.
    framerate->OnInit(cfg.SavePowerFR, cfg.FrameRate);
    Core::GameFSM->registerStateReceiver(GetComponent<BGMusic>().Get());
    Core::GameFSM->registerStateReceiver(framerate.Get());
}

void Global::Installed() {
    AppFacade::Instance().SendNotification(EventsEnum::STARTUP);
    // Written only once the files are in place; a start that stops at the error panel keeps the
    // earlier value.
    Preferences::SetString("APP_VERSION", engine::Application::Version());
}

void Global::OnSceneChanged(const std::string& /*prev*/, const std::string& curr) {
    // The scene is entered many times in a run, and a plain add would stack up a component per
    // visit.
    if (curr == SceneName::GameScene) GetObject()->GetOrAddComponent<PhysicalContrl>();
}

void Global::OnAppPause(bool paused) {
    ReportDeviceState(paused ? DeviceState::GamePaused : DeviceState::GameResume);
}

void Global::OnAppQuit() {
    ReportDeviceState(DeviceState::GameQuit);
}

// The main-thread queue hangs under this object, so no job may outlast it.
void Global::OnDestroy() {
    if (Core::ThreadTask) Core::ThreadTask->Quit();
}
