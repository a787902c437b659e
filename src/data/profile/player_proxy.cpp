/*
 * Turns a finished battle's result into saved progress and keeps the sound switches. The
 * parameters and result stored here must be in place before changeParam runs, since it decides
 * from them. A combat win raises the stage in the save manager's player record, while a practice
 * win goes to the profile.
 */
#include "data/profile/player_proxy.h"

#include "data/data_core.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "data/records/Levels.pb.h"
#include "framework/global.h"

namespace QV::Data {

PlayerProxy& PlayerProxy::Instance() {
    return *DataCore::Instance().getNetworkProxy<PlayerProxy>();
}

void PlayerProxy::changeParam() {
    // Cleared before the early returns, so a lost battle or an already passed stage also counts as
    // consumed.
    _sParam.phase = ShootPhase::None;
    if (_sParam.winLose != WinOrLose::Win) return;
    if (_param.gameType == GameType::TargetPractice) return PassPracticeLevel();
    if (_param.gameType != GameType::ActualCombat || _param.choosenFieldID <= maxLevelPractice()) return;

    // The setter changes memory alone, so the save has to follow it. Passing stage 7 sets the
    // account's level to 8.
    SetMaxLevelPractice(_param.choosenFieldID);
    SaveManager::Instance().SavePlayerCfg();
    if (Global::account) Global::account->SetLevel(maxLevelPractice() + 1);
}

void PlayerProxy::PassPracticeLevel() {
    // The chosen id is a table key, while progress is counted by realid, so the two are compared
    // through the table. An unknown id changes nothing.
    const kestrix::data::Level* level = kestrix::DataService::Instance().levels().Find(_param.choosenFieldID);
    if (level && level->realid() > maxlevel()) SetMaxlevel(level->realid());
}

int PlayerProxy::maxlevel() const {
    return kestrix::Player::instance().practiceMaxLevel();
}

void PlayerProxy::SetMaxlevel(int level) {
    kestrix::Player::instance().SetPracticeMaxLevel(level);
}

int PlayerProxy::maxLevelPractice() const {
    return SaveManager::Instance().playerConfig.maxLevel;
}

void PlayerProxy::SetMaxLevelPractice(int stage) {
    SaveManager::Instance().playerConfig.maxLevel = stage;
}

Sound::MuteType PlayerProxy::MuteType() const {
    const GlobalConfig& config = SaveManager::Instance().globalConfig;
    return config.isSoundOn ? Sound::MuteTypeCls::FromNumber(config.muteMask) : Sound::MuteType::ALL;
}

void PlayerProxy::SetMuteType(Sound::MuteType mask) {
    GlobalConfig& config = SaveManager::Instance().globalConfig;
    config.isSoundOn = mask != Sound::MuteType::ALL;
    // With everything muted the switch goes off and the mask is stored as 0; reading checks the
    // switch first and so still gives ALL.
    config.muteMask = config.isSoundOn ? static_cast<int>(mask) : 0;
    SaveManager::Instance().SaveGloableCfg();
}

}  // namespace QV::Data
