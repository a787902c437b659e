/*
 * Connects the menus with the player's state: on kReady it shows the last battle's result if there
 * is one, and otherwise a place to choose the next battle. The practice view goes first when it is
 * bound, and the combat view serves when it is not. The callbacks given to the practice view start
 * levels and flip the mute bits, and a change to the music is passed on to the state machine.
 */
#include "app/startup/game_mediator.h"

#include "combat/menus/cs_game_view.h"
#include "data/data_service.h"
#include "data/profile/player_proxy.h"
#include "engine/scene/object.h"
#include "framework/core.h"
#include "framework/facade/app_facade.h"
#include "framework/facade/events.h"
#include "framework/global.h"
#include "framework/state_dispatchers.h"
#include "gameplay/battle/level_start.h"
#include "services/contrast_test.h"
#include "services/gms_ext.h"
#include "target_practice/menus/game_bg_view.h"
#include "target_practice/menus/game_view.h"
#include "ui/menus/challenge_manager.h"

using QV::Sound::MuteType;

namespace {

// Exclusive-or changes the one bit and keeps the rest: for a bit of value 2, a mask of 3 becomes
// 1, and flipping again gives 3.
MuteType Flipped(MuteType bit) {
    PlayerProxy& proxy = PlayerProxy::Instance();
    const auto mask = static_cast<MuteType>(static_cast<int>(proxy.MuteType()) ^ static_cast<int>(bit));
    proxy.SetMuteType(mask);
    return mask;
}

}  // namespace

GameMediator::GameMediator(std::string name, engine::Ref<engine::Object> root)
    : Mediator(std::move(name), root), csGameView(root->GetComponent<CsGameView>()) {
    if (Global::practiceMenus) BindPracticeView(root);
}

void GameMediator::BindPracticeView(engine::Ref<engine::Object> root) {
    view = root->GetComponentInChildren<GameView>(true);
    // Without a practice view in the menu root, `view` stays empty and the combat branches below
    // are used.
    if (!view) return;
    view->GetObject()->SetActive(true);
    view->worker = [](const ProChallengeData& level) { LevelStart::TargetPractice(level.ID); };
    view->workerForPractice = DoJobPractice;
    view->registerMediator(PlayerProxy::Instance().MuteType(), SwitchBgm, SwitchSound);
}

std::vector<std::string_view> GameMediator::ListNotificationInterests() const {
    return {EventsEnum::kReady};
}

// The argument can be ignored, since kReady is the only notification this mediator asks for.
void GameMediator::HandleNotification(const Notification&) {
    if (view) {
        if (PlayerProxy::Instance().shootParam().phase != ShootPhase::None) return showWinOrLose();
        return ShowLevels();
    }
    // A finished battle comes before the menus here too. After that, the A/B features decide
    // between the map and the main panel.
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
    // A practice level counts by its place on the map, as the combat stages count by their number.
    const int field = player.param().choosenFieldID;
    const bool practice = player.param().gameType == GameType::TargetPractice;
    const int stage = practice ? ChallengeManager::instance().GetRealID(field) : field;
    // This is sent before the result is consumed below, so a listener can still read the phase of
    // the battle.
    Messenger::Broadcast(Events::kBattleEnd, stage);
    // The practice view reads the phase, which consuming the result clears.
    const PlayerShootParam result = player.shootParam();
    // `result` must be a copy taken before this call, because the practice view is given the state
    // from before the change and the combat view the state after it.
    player.changeParam();
    if (view) {
        view->showWinOrlose(result, enterLevel);
    } else {
        csGameView->showWinOrlose(player.shootParam());
    }
    kestrix::GMSExt::LogLevelEnd(stage, player.shootParam().winLose == WinOrLose::Win);
}

void GameMediator::ShowLevels() const {
    if (!view) return;
    // The practice levels only, by their places: the combat stages' rows that share the table are no levels here.
    view->showLevels(ChallengeManager::instance().PracticeLevels());
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Level);
}

void GameMediator::enterLevel() {
    const int last = ChallengeManager::instance().LastPracticeLevel();
    // The chosen place is capped at the last practice level: with 14 levels, a choice of 15 starts
    // 14, while 9 stays 9.
    LevelStart::TargetPractice(std::min(PlayerProxy::Instance().param().choosenFieldID, last));
}

void GameMediator::DoJobPractice(int stageId) {
    LevelStart::Combat(stageId);
}

MuteType GameMediator::SwitchBgm() {
    const MuteType mask = Flipped(MuteType::BG);
    // The mask is sent as a std::int16_t because BGMusic::OnMuteChanged looks for exactly that
    // type. It is saved first, so the player's state is already new when the music reacts.
    Core::GameFSM->handleStateChg({.obj = static_cast<std::int16_t>(mask)}, QV::FSM::GameState::MuteChanged);
    return mask;
}

// Sound effects need no state change: the mask is saved and returned, and the music is left alone.
MuteType GameMediator::SwitchSound() {
    return Flipped(MuteType::SoundEff);
}
