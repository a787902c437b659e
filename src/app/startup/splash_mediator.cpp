#include "app/startup/splash_mediator.h"

#include "app/startup/error_view.h"
#include "app/startup/launch_options.h"
#include "app/startup/splash_view.h"
#include "data/config_proxies.h"
#include "data/data_core.h"
#include "data/data_service.h"
#include "data/install/copy_on_install.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player.h"
#include "data/profile/version_upgrade_adapter.h"
#include "engine/scene/scene.h"
#include "framework/core.h"
#include "framework/facade/app_facade.h"
#include "framework/facade/events.h"
#include "framework/scene_name.h"
#include "framework/sound/sound_manager.h"
#include "tools/editor_battle_level_proxy.h"

namespace {

/// Throws unless the tables that no battle can do without are there. Most would otherwise first be read in one.
void CheckTables() {
    kestrix::DataService& data = kestrix::DataService::Instance();
    const auto* texts = Core::DCore->getConfigProxy<QV::Data::StringProxy>();
    if (!Core::DCore->DataReady() || texts->Text(QV::Data::StringEnum::Login).empty() || data.stageDatas().empty() ||
        data.weapons().empty() || data.targetDataCfgs().empty() || data.challengeDataCfgs().empty() ||
        data.fieldDataCfgs().empty() || data.fieldShapeCfgs().empty()) {
        throw std::runtime_error("rows are missing");
    }
}

/// The scene in which a level asked for on the command line is played, when its field is not a scene itself.

/// Places the battle helper with the rows of that level, once the scene that it plays in has loaded. False, with the
/// reason logged, when the tables have no such level.
bool LaunchPracticeLevel(int levelId) {
    kestrix::DataService& tables = kestrix::DataService::Instance();
    const ProChallengeData* challenge = tables.challengeDataCfgs().Find(levelId);
    const ProFieldDataCfg* field = challenge ? tables.fieldDataCfgs().Find(challenge->FieldID) : nullptr;
    if (!field || !tables.levels().Contains(levelId)) {
        engine::Log::Error("There is no target-practice level {}", levelId);
        return false;
    }

    Player::instance().InItData();
    // The stamina otherwise starts on the first visit of "Game", which this level comes before: it would start from
    // nothing, and a loss would cost a point of it.
    if (const auto global = engine::FindObject("Global")) global->GetOrAddComponent<PhysicalContrl>();
    Core::ResLoader->LoadSceneAsync(std::string(SceneName::PracticeLevelScene), ResCacheMode::Prefab, nullptr,
                                    [challenge = *challenge, field = *field](const std::string&) {
                                        const auto helper = engine::Object::Create("EditorBattleLevel");
                                        helper->AddComponent<kestrix::EditorBattleLevelProxy>()->SetRows(challenge,
                                                                                                         field);
                                    });
    return true;
}

}  // namespace

SplashMediator::SplashMediator(std::string name, engine::Ref<engine::Object> view)
    : Mediator(std::move(name), view), splash(view->GetComponent<SplashView>()) {
    splash->SwitchBtn(false);
    splash->login = [] { Core::ResLoader->LoadSceneAsync(std::string(SceneName::GameScene)); };
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Splash);
}

std::vector<std::string_view> SplashMediator::ListNotificationInterests() const {
    return {EventsEnum::kConfigRead};
}

void SplashMediator::HandleNotification(const Notification&) {
    ShowLogin();
}

void SplashMediator::OnRegister() {
    if (configRead) ShowLogin();
}

void SplashMediator::ShowLogin() {
    constexpr int kLoginSound = 67;
    if (std::exchange(shown, true)) return;

    try {
        CheckTables();
    } catch (const std::exception& error) {
        engine::Log::Error("The installed tables are damaged: {}", error.what());
        CopyOnInstall::DiscardTag();
        return ErrorView::Show();
    }
    kestrix::VersionUpgradeAdapter::CheckWeapons();
    if (LaunchOptions::practiceLevel > 0) {
        // A level played straight from here needs the same panels as one reached through the menus.
        splash->InitQuitView();
        if (LaunchPracticeLevel(std::exchange(LaunchOptions::practiceLevel, 0))) return;
    }
    if (std::exchange(LaunchOptions::records, false)) {
        // The back key leaves the list through the same panel as elsewhere.
        splash->InitQuitView();
        Player::instance().InItData();
        Core::ResLoader->LoadSceneAsync(std::string(SceneName::RecScene));
        return;
    }

    Core::Sound->PlayBGM(static_cast<int>(QV::Sound::SoundEnum::BGM_LOBBY), true);
    Core::Sound->PlaySoundfx(kLoginSound, false);
    splash->showLogin();
    splash->SwitchBtn(true);
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Start);
}
