/*
 * Holds the practice menus together: the level map, the ways to the shop, rewards and settings,
 * and the result of a battle. showLevels passes the levels and the callback worker to a map that
 * it builds once and fills again later. EnterShop and EnterAdReward spawn their screen first and
 * then give up this view through LeaveFor. showWinOrlose stores the result and the retry job in
 * members, because the panel is loaded asynchronously and loadFinished needs both when it arrives.
 */
#include "target_practice/menus/game_view.h"

#include "data/data_service.h"
#include "data/loading/res_loader_mgr.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"
#include "target_practice/menus/game_bg_view.h"
#include "target_practice/menus/game_enter_ctrl.h"
#include "target_practice/menus/setting_view.h"
#include "ui/menus/map_view.h"
#include "ui/menus/menu_spawn.h"
#include "ui/menus/practice_result_screen.h"
#include "ui/widgets/currency_ani_ctrl.h"
#include "ui/widgets/quit_voice_set.h"

void GameView::Describe(engine::Schema<GameView>& schema) {
    schema.Field("enterCtrl", &GameView::enterCtrl)
        .Field("bGView", &GameView::bGView)
        .Field("GoSettings", &GameView::GoSettings)
        .Field("btnShop", &GameView::btnShop)
        .Field("btnAdReward", &GameView::btnAdReward)
        .Field("btnSettings", &GameView::btnSettings)
        .Field("Plugin", &GameView::Plugin)
        .Field("unlockReminder", &GameView::unlockReminder)
        .Field("currencyAniCtrl", &GameView::currencyAniCtrl);
}

void GameView::OnCreate() {
    // The weapon that a battle left to equip is a practice weapon, so only its type's slot changes.
    if (const int armed = UIManager::CurrUseWeapon(); armed != 0) {
        Player::instance().SetWeaponInUse(armed);
        // A stored weapon of 0 means that none is waiting. Clearing it after use makes the
        // hand-over count once; otherwise the next creation of this view would equip it again over
        // a later choice.
        UIManager::SetCurrUseWeapon(0);
    }
}

void GameView::Start() {
    // In front of the header's backdrop and behind the screens that open over the menus, which use the main camera
    // too; without a camera the menus would be an overlay in front of them all.
    if (const auto canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::Main());
    btnShop->GetObject()->SetActive(true);
    btnShop->SetInteractable(true);
    btnSettings->onClick.Add(this, &GameView::showOrHideFullSettins);
    btnShop->onClick.Add(this, &GameView::EnterShop);
    const bool adRewards = UIManager::IsOpenAdRewardFun();
    btnAdReward->GetObject()->SetActive(adRewards);
    if (adRewards) btnAdReward->onClick.Add(this, &GameView::EnterAdReward);
    UnLockState();
}

engine::Ref<SettingView> GameView::settingView() {
    // Looked up at the first use and then kept. While nothing is found, each call tries again and
    // returns null, which the callers check.
    if (!_sv && GoSettings) _sv = GoSettings->GetComponent<SettingView>();
    return _sv;
}

void GameView::registerMediator(QV::Sound::MuteType mute, MuteSwitch switchBgm, MuteSwitch switchSound) {
    if (const auto settings = settingView()) {
        settings->Init(mute);
        settings->SwitchBGM = switchBgm;
        settings->SwitchSound = switchSound;
    }
    // The switch is searched for at the time of the call, so one that appears later does not get
    // the mask from here.
    if (const auto voice = engine::FindComponent<QuitVoiceSet>()) voice->Init(mute);
}

void GameView::UnLockState() {
    if (UIManager::isOpenBackPack || !unlockReminder) return;
    // Put out first, so the marker stays off when no weapon matches; the first match lights it and
    // ends the search.
    unlockReminder->SetActive(false);
    const Player& player = Player::instance();
    for (const auto& [id, weapon] : kestrix::DataService::Instance().weapons()) {
        // All three conditions have to hold. The weapon's name doubles as the preference key, so
        // renaming a weapon in the data cuts it off from its stored value.
        if (weapon->iscommon() && engine::Preferences::GetInt(weapon->name()) == -1 &&
            player.weapons(id) == kestrix::data::Inactive) {
            unlockReminder->SetActive(true);
            return;
        }
    }
}

void GameView::showLevels(std::vector<const ProChallengeData*> challenge) {
    // This copies the function, so workerForPractice has to be set before the call; a later change
    // reaches the combat button at the next showLevels.
    if (enterCtrl) enterCtrl->loadScene = workerForPractice;
    // The list holds pointers, so the records have to outlive this view. It is a member because
    // LevelloadFinished fills a new map from it.
    mChallenge = std::move(challenge);
    if (challengeView) {
        challengeView->showChallenge(mChallenge, worker);
        return;
    }
    const auto map = engine::LoadTemplate("UnPack/Challenge_Map");
    if (!map) {
        engine::Log::Warning("The level map is not in the package");
        return;
    }
    LevelloadFinished(map);
}

void GameView::LevelloadFinished(engine::Ref<engine::Object> mapTemplate) {
    const auto map = engine::Instantiate(mapTemplate, Plugin);
    challengeView = map->GetComponentInChildren<MapView>();
    // Handed over before showChallenge, so that the map already has it while it is being filled.
    challengeView->currencyAniCtrl = currencyAniCtrl;
    challengeView->showChallenge(mChallenge, worker);
}

void GameView::EnterShop() {
    UIManager::CancelCurrCoroutine();
    const std::string_view path = UIManager::isOpenBackPack ? "UnPack/BackpackPanel" : "UnPack/ShopPanel";
    const auto screen = SpawnScreen(path);
    // Without a screen the view stays, since LeaveFor would take the menus away with nothing to
    // replace them.
    if (!screen) return;
    if (const auto shop = screen->GetComponentInChildren<ShopScreen>()) shop->view = this;
    LeaveFor(screen);
}

void GameView::EnterAdReward() {
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::UI_BUTTON);
    UIManager::CancelCurrCoroutine();
    const auto screen = SpawnScreen("UnPack/AdRewardPanel");
    if (!screen) return;
    if (const auto panel = screen->GetComponentInChildren<AdRewardScreen>()) panel->OnShow(-1);
    LeaveFor(screen);
}

// Both callers do this last, because it destroys the view's own object. The new screen is passed
// in but not used here.
void GameView::LeaveFor(engine::Ref<engine::Object>) {
    Global::currLevel = 0;
    engine::Destroy(GetObject());
    UIManager::HandleTempCurrency();
}

void GameView::showOrHideFullSettins() {
    UIManager::CancelCurrCoroutine();
    if (const auto settings = settingView()) settings->OnEnter();
}

void GameView::showWinOrlose(const PlayerShootParam& result, std::function<void()> tryMore) {
    mParam = result;
    const bool combat = PlayerProxy::Instance().param().gameType == GameType::ActualCombat;
    // A won level's settlement has recorded its key already.
    const int level = PlayerProxy::Instance().param().choosenFieldID;
    Player& player = Player::instance();
    // A key is written when the battle dropped one, did not end in the Fail phase, and this exact
    // key is not yet stored. If the level holds the key of target 4, another drop from target 4
    // changes nothing, while one from target 5 replaces it.
    if (mParam.dropKey && mParam.phase != ShootPhase::Fail &&
        !(player.IsGetKey(level) && player.GetLevelKey(level) == mParam.targetId)) {
        player.SetLevelKey(level, mParam.targetId);
    }
    if (bGView) bGView->showWinOrLoseBg(mParam);
    enterLevelJob = std::move(tryMore);

    // Combat is asked first, so its panel is chosen whatever isOpenBackPack says.
    const std::string path = combat                      ? "Unpack/SettlementPanelPractice"
                             : UIManager::isOpenBackPack ? "Unpack/BattleResultPanel"
                                                         : "Unpack/WinOrFai_lPanel";
    // The key and the backdrop are already set by now, so a missing panel loses the display of the
    // result but not the key.
    if (!ScreenExists(path)) {
        engine::Log::Warning("The result panel {} is not in the package", path);
        return;
    }
    ResLoaderMgr::Instance().LoadAsync<engine::Object>(
        this, path, [this](engine::Ref<engine::Object> loaded) { loadFinished(loaded); });
}

void GameView::loadFinished(engine::Ref<engine::Object> panelTemplate) {
    if (!panelTemplate) return;
    const auto panel = engine::Instantiate(panelTemplate);
    // The first child is hidden before the panel is attached. In the other order, a view without
    // children would have the panel itself as child 0 and hide it.
    if (GetTransform()->ChildCount() > 0) GetTransform()->Child(0)->GetObject()->SetActive(false);
    panel->GetTransform()->SetParent(GetTransform(), false);
    if (const auto screen = panel->GetComponentInChildren<PracticeResultScreen>()) {
        screen->ShowResult(this, mParam, enterLevelJob);
    }
}
