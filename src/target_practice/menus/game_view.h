#pragma once

#include <functional>
#include <vector>

#include "data/profile/player_proxy.h"
#include "engine/scene/component.h"
#include "framework/sound/mute_type.h"

class CurrencyAniCtrl;
class GameBGView;
class GameEnterCtrl;
class MapView;
class SettingView;
struct ProChallengeData;

namespace engine {
class Button;
}

/// The main view of the target-practice menus: the level map, the buttons of the shop, the weapons earned by
/// advertisements and the settings, the entry to combat, and, after a practice battle, its result panel.
/// The mediator drives it: it hands over the two ways into a battle, the music and sound switches, and the levels.
class GameView : public engine::Component {
public:
    using LevelWorker = std::function<void(const ProChallengeData&)>;
    using StageWorker = std::function<void(int stageId)>;
    using MuteSwitch = std::function<QV::Sound::MuteType()>;

    static void Describe(engine::Schema<GameView>& schema);

    /// Shows the player's mask on the settings and on the quit dialog's switch, and gives both the toggles.
    void registerMediator(QV::Sound::MuteType mute, MuteSwitch switchBgm, MuteSwitch switchSound);
    /// Builds the level map the first time, and fills it again after that.
    void showLevels(std::vector<const ProChallengeData*> challenge);
    void LevelloadFinished(engine::Ref<engine::Object> mapTemplate);

    void EnterShop();
    void EnterAdReward();
    void showOrHideFullSettins();
    /// Marks a weapon that has been unlocked and not looked at yet; only in the older generation of screens.
    void UnLockState();

    /// Opens the result panel of the battle just played, in a later step. `tryMore` plays the level again.
    void showWinOrlose(const PlayerShootParam& result, std::function<void()> tryMore);
    void loadFinished(engine::Ref<engine::Object> panelTemplate);

    LevelWorker worker;
    StageWorker workerForPractice;
    engine::Ref<MapView> challengeView;
    engine::Ref<GameBGView> bGView;
    engine::Ref<engine::Object> unlockReminder;

    void OnCreate() override;
    void Start() override;

private:
    engine::Ref<SettingView> settingView();
    /// The steps that the shop and the panel of weapons earned by advertisements share.
    void LeaveFor(engine::Ref<engine::Object> screen);

    std::vector<const ProChallengeData*> mChallenge;
    PlayerShootParam mParam;
    engine::Ref<GameEnterCtrl> enterCtrl;
    engine::Ref<engine::Object> GoSettings;
    engine::Ref<engine::Button> btnShop, btnAdReward, btnSettings;
    engine::Ref<SettingView> _sv;
    /// The level map goes under it.
    engine::Ref<engine::Transform> Plugin;
    std::function<void()> enterLevelJob;
    engine::Ref<CurrencyAniCtrl> currencyAniCtrl;
};
