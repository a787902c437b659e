#include "app/startup/game_mediator.h"

#include "data/data_service.h"
#include "data/profile/player_proxy.h"
#include "engine/scene/object.h"
#include "framework/core.h"
#include "framework/facade/app_facade.h"
#include "framework/facade/events.h"
#include "framework/state_dispatchers.h"
#include "gameplay/battle/level_start.h"
#include "services/contrast_test.h"
#include "services/gms_ext.h"
#include "ui/menus/cs_game_view.h"

using QV::Sound::MuteType;

namespace {

MuteType Flipped(MuteType bit) {
    return static_cast<MuteType>(static_cast<int>(PlayerProxy::Instance().MuteType()) ^ static_cast<int>(bit));
}

}  // namespace

GameMediator::GameMediator(std::string name, engine::Ref<engine::Object> root)
    : Mediator(std::move(name), root), csGameView(root->GetComponent<CsGameView>()) {}

std::vector<std::string_view> GameMediator::ListNotificationInterests() const {
    return {EventsEnum::kReady};
}

void GameMediator::HandleNotification(const Notification&) {
    if (PlayerProxy::Instance().shootParam().phase != ShootPhase::None) {
        showWinOrLose();
    } else if (kestrix::ContrastTest::AddMapPanel()) {
        Messenger::Broadcast(Events::kEnterMainMap);
    } else {
        csGameView->ShowMainPanel();
    }
}

void GameMediator::showWinOrLose() const {
    PlayerProxy& player = PlayerProxy::Instance();
    const int stage = player.param().choosenFieldID;
    Messenger::Broadcast(Events::kBattleEnd, stage);
    player.changeParam();
    csGameView->showWinOrlose(player.shootParam());
    kestrix::GMSExt::LogLevelEnd(stage, player.shootParam().winLose == WinOrLose::Win);
}

void GameMediator::ShowLevels() const {
    if (!view) return;
    std::vector<const ProChallengeData*> levels;
    for (const auto& [id, level] : kestrix::DataService::Instance().challengeDataCfgs()) levels.push_back(level.get());
    view->showLevels(std::move(levels), LevelStart::TargetPractice, DoJobPractice);
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Level);
}

void GameMediator::enterLevel() {
    const int levels = kestrix::DataService::Instance().challengeDataCfgs().size();
    LevelStart::TargetPractice(std::min(PlayerProxy::Instance().param().choosenFieldID, levels));
}

void GameMediator::DoJobPractice(int stageId) {
    LevelStart::Combat(stageId);
}

MuteType GameMediator::SwitchBgm() {
    const auto mask = static_cast<std::int16_t>(PlayerProxy::Instance().MuteType());
    Core::GameFSM->handleStateChg({.obj = mask}, QV::FSM::GameState::MuteChanged);
    return Flipped(MuteType::BG);
}

MuteType GameMediator::SwitchSound() {
    return Flipped(MuteType::SoundEff);
}
