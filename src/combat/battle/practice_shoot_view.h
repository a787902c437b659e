#pragma once

#include <memory>
#include <set>

#include "combat/battle/wave_timer.h"
#include "engine/animation/tween.h"
#include "gameplay/battle/base_shoot_view.h"

class AwardRoomManager;
class CrosshairsMonitor;
class HeadShotCtrl;
class ItemBuffTips;
class PausePanelManager;
class PlayerHpBarCtrl;
class PlayerInfo;

namespace engine {
class AudioClip;
class Button;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace kestrix::data {
class ItemData;
}

/// The view of a combat stage. It lets the player in, releases the waves, takes hits and items, walks from room to
/// room and ends the match. Its sources are split by duty: _rooms, _items, _weapon, _player and _hud.
class PracticeShootView : public BaseShootView {
public:
    static void Describe(engine::Schema<PracticeShootView>& schema);

    void StartLoad(Job finished, const ProChallengeData& challenge, const ProFieldDataCfg& fieldCfg,
                   const ProFieldShapeDataCfg& fieldShapeCfg) override;
    void loadUI(const ProChallengeData&) override { Init(); }
    void LoadScene(const std::string& ab_SceneFileName, const ProFieldDataCfg& fieldCfg,
                   const ProFieldShapeDataCfg& fieldShapeCfg) override;
    void RegisterUI() override;
    void RoundStart() override;
    void OnShooterAimStatusChanged(Aiming_Status status) override;
    int GetMaxRound(int challengeID) override;
    void JoinBattle(ShootMediator& battle) override;
    bool IsCombat() const override { return true; }
    bool HasFireButton() const override { return UsesFireButton(); }
    /// Shows the ammunition and the hit points.
    void Init();
    /// Always true.
    bool ForceQuitWork();

    // Rooms.
    /// Walks out of the cleared room and into the next. A call during a change does nothing.
    void OnChangeRoom();
    /// Fades to black, or glides into the room while the screen clears; then runs the job.
    void TransitionFx(bool isBlack, Job doJob) override;

    // The player.
    void ShowCurHp();
    void OnHeadShot();
    void PlayerRealDead();
    void PlayerRelive();

    // Pause.
    /// Pauses, or resumes when paused.
    void OnClickPause();
    /// For whoever leaves a paused battle: lets time run, and calls off a freeze that is still to come.
    void Unfreeze();
    engine::Ref<PausePanelManager> CreatPausePanel();

    // Items.
    void OnAddPlayerBuff(int itemID);
    void AddPlayerProperties(const kestrix::data::ItemData& itemData);

    // The weapon.
    void ShowCurBullets() override;
    void InitFireAnimLength() override;
    void OnModifyShootSpeed(float rate) override;
    void OnChangeMagazine();
    /// True when the clip needs no refill; otherwise it starts one.
    bool ManualChangeClip();
    void OnFillBullets(int costBullets);
    void OnFillBulletsEnd() override;

    // Combat has nothing to do at these moments: the entry frees the shooter, and the fire button goes straight to it.
    void OnShootReady() {}
    void OnFireBtnPress() {}

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Validate() const override;

    engine::Ref<AwardRoomManager> awardManager;

private:
    using Sound = std::shared_ptr<engine::AudioClip>;

    static void DescribeWidgets(engine::Schema<PracticeShootView>& schema);
    static bool UsesFireButton();

    PlayerInfo& CurPlayer() const;
    /// Whether the fight may move on: no shot is under way, and nothing holds the shooter.
    bool ShooterAtRest() const;
    void SetInput(bool on);
    /// Gives the input back, unless a pause, a transition or the match's end still holds it.
    void ReleaseInput();
    /// The same, unless a shot or a refill is playing, whose end will do so.
    void ReleaseIdleShooter();
    void PlaySound(const Sound& sound, bool loop = false);
    void PlaySoundSoon(const Sound& sound);
    void StopWalkSound();

    void BindButtons();
    void BindShooter();
    void EnterFirstRoom();
    void UpdateWaves();
    void OnRoundChanged();
    /// Such a room ends when its award is taken, not when its figure falls.
    bool AwardWaits() const;
    void OnCheckMatchend();
    void AwardRoomMatchend() { mIsMatching = true; }
    void EndRoom();

    void WalkOut();
    void LoadNextRoom();
    void BuildRoom();
    void ArriveInRoom();
    void BeginFight();
    void ResetPlayerRound();
    void MonsterAutoActive();
    void EnterRoomAnimAndSound();

    void OnPlayerBeAttack(int damage, bool isZombie);
    void ShowHit(bool isZombie);
    void Pause();
    void Resume();

    void ApplyItemType(const kestrix::data::ItemData& item);
    void LoadGloveTex(const kestrix::data::ItemData& awardItemData);
    void PlayItemEffects(const kestrix::data::ItemData& item);
    void Heal(const kestrix::data::ItemData& item);

    void SetCrossHair();
    void OnCheckFireAnimUpdate();
    void UpdateFireAnim();
    void ShootFinished();
    void StartRefill(int rounds);

    // What is asked of the screen's own widgets.
    /// False when there is no panel to offer it on.
    bool OpenRevivePanel();
    /// Each gives the length of the panel's clip.
    float ShowPausePanel();
    float HidePausePanel();
    void ShowItem(const kestrix::data::ItemData& item, bool withTip);
    void ShowHeartTip(int amount);
    void ShowFirstRoom();
    void ShowNextRoom();

    engine::Ref<CrosshairsMonitor> crosshair, crosshairShotGun;
    engine::Ref<engine::Transform> rayPoint;
    engine::Ref<engine::Text> remainBullets, levelText;
    engine::Ref<engine::Image> magazineClipImg, mask;
    engine::Ref<engine::ClipPlayer> clipAnimation, attackedAni, bossComeAni;
    engine::Ref<engine::Object> pawPrint;
    engine::Ref<engine::Button> btn_Pause, btn_changeMagazine, btn_fire;
    engine::Ref<ItemBuffTips> tips;
    engine::Ref<PlayerHpBarCtrl> playHp;
    engine::Ref<HeadShotCtrl> headShotCtrl;
    Sound playerHitSound, playerDeadSound, playerWinSound, enterAwardRoomSound, playerWalkSound, bossComeSound;

    engine::Ref<PausePanelManager> pausePanelMgr;
    bool isPause = false;
    /// The freeze that follows a pause, or the release that follows its end.
    engine::Tween pauseToggle;

    WaveTimer waveTimer;
    /// The room is cleared, and stays so until the fight in the next one begins.
    bool mIsMatching = false;
    /// Set for good once the first room is cleared.
    bool mChangingRoom = false;
    /// On the way into a room, or out of one.
    bool inTransit = false;

    /// The buff row takes each item once.
    std::set<int> itemsReceived;

    float mFireAnimLength = 0;
    float mFireAnimDeltaTime = 0;
    bool mCheckFireAnim = false;
    /// From the request for a refill until its end.
    bool refilling = false;
};
