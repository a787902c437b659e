#pragma once

#include <memory>

#include "engine/scene/component.h"

class CrosshairObject;
class PauseCtrl;
class ShootView;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
}  // namespace engine

/// The bonus that a rewarded advertisement earns in a level.
enum class Enum_RewardItemType { none, Time, Bullet, AttackRange };

/// Two rewards of a target-practice level. From the level of id 27 on (the practice levels' ids start at 101), once a
/// battle, a video button offers the bonus that suits the level: more time, more shots or a wider shotgun spread; the
/// battle holds on its card until the player takes it.
/// And when a level starts with a prize of the entry lottery, it shows the prize: a coin multiplier, or a trial weapon
/// that is swapped into the player's hands.
class RewardInfoContrl : public engine::Component {
public:
    static constexpr int kTimeBonus = 15, kShotsBonus = 2;
    static constexpr float kWideRatio = 3;

    static void Describe(engine::Schema<RewardInfoContrl>& schema);

    /// Shows the level's lottery prize, if it has one.
    void OnObtainsTheReward();
    /// The level has ended: the video button goes for good.
    void OnSettle();
    void OnClickAD();
    void OnReceive();

    Enum_RewardItemType Type = Enum_RewardItemType::none;

    void Start() override;
    void Update() override;
    void Validate() const override;

private:
    /// Picks the bonus by the level's weapon and constraint, and gives the video button its picture.
    void Init();
    void OnAdWatched();
    /// The token flies to where the bonus shows, the view grants it, and the battle goes on.
    void GrantAt(engine::Ref<engine::Transform> place, std::function<void()> grant);
    void GrantSpread();
    void ResumeBattle();
    void ShowBuff();
    void ShowWeapon(int weaponId);
    float Length(const engine::Ref<engine::ClipPlayer>& clips, std::string_view clip) const;

    engine::Ref<ShootView> view;
    engine::Ref<PauseCtrl> pauseCtrl;

    // The lottery prize.
    engine::Ref<engine::Image> buff, weapon;
    engine::Ref<engine::ClipPlayer> rewardAni;
    engine::Ref<engine::Transform> posBuff, posWeapon;
    std::shared_ptr<engine::Sprite> buff_1, buff_2, buff_1_new, buff_2_new;
    int rewardID = 0;

    // The video bonus.
    engine::Ref<engine::Object> go_bullet, go_time, go_attackRange, go_ball, rewardBG;
    engine::Ref<engine::Button> btnAD, btn_receive;
    engine::Ref<engine::Transform> pos_time, pos_bullet;
    engine::Ref<engine::ClipPlayer> getReward;
    engine::Ref<engine::Image> lightCircul;
    std::shared_ptr<engine::Sprite> sprite_time, sprite_bullet, sprite_attackRange;
    std::shared_ptr<engine::Sprite> crosshairCircle, crosshairPoint;
    engine::Ref<CrosshairObject> crosshairObj;
    bool isLoadedReward = true;
    int currLevel = 0;
    float flag = 0.5f;
    float t = 0;
    int rewardLevel = 27;
    /// While set, a timed level's clock stands still.
    bool Pause = false;
};
