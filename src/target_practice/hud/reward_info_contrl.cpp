/*
 * Drives two separate reward flows over a running level, both as chains of clips, delays and
 * tweens. For the video bonus, Init fixes Type, Update brings up the button, a watched video opens
 * the card and holds the level, and OnReceive grants what Type says before ResumeBattle lets the
 * level go on. For the lottery prize, OnObtainsTheReward looks up the prize and shows a buff or
 * swaps in a weapon. The flows share the view and the level id, but neither waits for the other.
 */
#include "target_practice/hud/reward_info_contrl.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/shooter.h"
#include "services/ad_manager.h"
#include "services/gms_ext.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/battle/shoot_view.h"
#include "target_practice/hud/pause_ctrl.h"
#include "target_practice/hud/weapon_sys_battle.h"

using engine::Ref;
using engine::Tween;
namespace data = kestrix::data;

namespace {

constexpr float kAdTimeout = 3;
constexpr float kLightTurnSeconds = 5;
constexpr float kTokenFlight = 0.5f, kTokenToCrosshair = 0.2f, kTokenShrink = 0.3f, kPrizeFlight = 0.3f;
/// The buff whose picture is the first of the two.
constexpr int kFirstBuff = 100;
constexpr std::string_view kAdPlacement = "BATTLE";

void PlaySound(const char* name) {
    QV::Sound::SoundManager::Instance().Play(name);
}

}  // namespace

void RewardInfoContrl::Describe(engine::Schema<RewardInfoContrl>& schema) {
    using C = RewardInfoContrl;
    schema.Field("view", &C::view)
        .Field("pauseCtrl", &C::pauseCtrl)
        .Field("buff", &C::buff)
        .Field("weapon", &C::weapon)
        .Field("rewardAni", &C::rewardAni)
        .Field("posBuff", &C::posBuff)
        .Field("posWeapon", &C::posWeapon)
        .Field("buff_1", &C::buff_1)
        .Field("buff_2", &C::buff_2)
        .Field("buff_1_new", &C::buff_1_new)
        .Field("buff_2_new", &C::buff_2_new)
        .Field("go_bullet", &C::go_bullet)
        .Field("go_time", &C::go_time)
        .Field("go_attackRange", &C::go_attackRange)
        .Field("go_ball", &C::go_ball)
        .Field("btnAD", &C::btnAD)
        .Field("pos_time", &C::pos_time)
        .Field("pos_bullet", &C::pos_bullet)
        .Field("getReward", &C::getReward)
        .Field("btn_receive", &C::btn_receive)
        .Field("sprite_time", &C::sprite_time)
        .Field("sprite_bullet", &C::sprite_bullet)
        .Field("sprite_attackRange", &C::sprite_attackRange)
        .Field("flag", &C::flag)
        .Field("rewardLevel", &C::rewardLevel)
        .Field("Pause", &C::Pause)
        .Field("lightCircul", &C::lightCircul)
        .Field("crosshairCircle", &C::crosshairCircle)
        .Field("crosshairPoint", &C::crosshairPoint)
        .Field("rewardBG", &C::rewardBG)
        .Method("OnClickAD", &C::OnClickAD)
        .Method("OnReceive", &C::OnReceive);
}

void RewardInfoContrl::Validate() const {
    // Only these references are used unchecked throughout. The cards, the target positions and the
    // turning light may stay unset, since the code that uses them tests them first.
    const std::pair<const char*, bool> required[] = {
        {"view", bool(view)},           {"pauseCtrl", bool(pauseCtrl)},
        {"btnAD", bool(btnAD)},         {"btn_receive", bool(btn_receive)},
        {"getReward", bool(getReward)}, {"go_ball", bool(go_ball)},
        {"rewardBG", bool(rewardBG)},   {"buff", bool(buff)},
        {"weapon", bool(weapon)},       {"rewardAni", bool(rewardAni)},
    };
    for (const auto& [field, set] : required) {
        if (!set) throw engine::ContentError(fmt::format("{} is not set", field));
    }
}

void RewardInfoContrl::Start() {
    Init();
    btnAD->onClick.Add(this, &RewardInfoContrl::OnClickAD);
    // The level id is taken once, at the start; Update compares it with rewardLevel and ShowWeapon
    // uses it to reset the prize.
    currLevel = PlayerProxy::Instance().param().choosenFieldID;
    btn_receive->onClick.Add(this, &RewardInfoContrl::OnReceive);
    btnAD->GetObject()->SetActive(false);
}

// Type chosen here steers the whole video flow: which card opens and which grant follows. For a
// shotgun level a time limit is tested first, then a round count other than zero, and shots are
// what remains; so a timed level that also has rounds gets more time, not a wider spread.
void RewardInfoContrl::Init() {
    const ProChallengeData* challenge = view->proChallengData;
    const data::Level* level = challenge ? kestrix::DataService::Instance().levels().Find(challenge->ID) : nullptr;
    const data::WeaponType fitted = level ? level->fittedweapon() : data::WeaponType{};
    std::shared_ptr<engine::Sprite> picture;
    if (level && fitted == data::Shotgun) {
        if (challenge->ConstraintType == Enum_ConstraintType::Time) {
            Type = Enum_RewardItemType::Time;
            picture = sprite_time;
        } else if (view->mMediator && view->mMediator->MaxRound != 0) {
            Type = Enum_RewardItemType::AttackRange;
            picture = sprite_attackRange;
        } else {
            Type = Enum_RewardItemType::Bullet;
            picture = sprite_bullet;
        }
    } else if (level && fitted == data::Riflt) {
        Type = Enum_RewardItemType::Bullet;
        picture = sprite_bullet;
    } else {
        engine::Log::Error("weapon type error");
    }
    // The native size follows the new picture, so it has to be set after the sprite.
    if (const auto image = btnAD->GetComponent<engine::Image>(); image && picture) {
        image->SetSprite(picture);
        image->SetNativeSize();
    }
}

void RewardInfoContrl::Update() {
    t += engine::Time::Delta();
    // The check for a ready video runs once per `flag` seconds, by default every half second,
    // rather than in each frame.
    if (t >= flag) {
        t = 0;
        const kestrix::AdManager& ads = kestrix::AdManager::Instance();
        // isLoadedReward is a latch: it starts true and nothing here sets it back, so the button
        // comes up at most once. On a timed level the clock must also be running, which keeps the
        // button away during a countdown or a hold.
        if (isLoadedReward && currLevel >= rewardLevel && ads.adProvider() && ads.HasLoadedFakeRwdAd() &&
            (!view->HasTimeLimit() || view->timerEnable)) {
            isLoadedReward = false;
            btnAD->GetObject()->SetActive(true);
        }
    }
    if (Pause && view->HasTimeLimit()) view->timerEnable = false;
}

void RewardInfoContrl::OnClickAD() {
    if (!kestrix::AdManager::IsInitialized()) return;
    // The answer comes through a callback that may outlive this component, so it holds a Ref and
    // tests it before use. On failure the button stays where it is and can be tapped again.
    kestrix::AdManager::Instance().LoadAndShowFakeRwdAd(
        [self = Ref(this)](bool success) {
            if (!self) return;
            if (!success) {
                engine::Log::Error("can not get ad");
                return;
            }
            // Only a video that was watched is reported.
            kestrix::GMSExt::LogRewardedAd(std::string(kAdPlacement));
            self->OnAdWatched();
        },
        kAdTimeout);
}

void RewardInfoContrl::OnAdWatched() {
    btnAD->GetObject()->SetActive(false);
    const Ref<engine::Object> card = Type == Enum_RewardItemType::AttackRange ? go_attackRange
                                     : Type == Enum_RewardItemType::Bullet    ? go_bullet
                                     : Type == Enum_RewardItemType::Time      ? go_time
                                                                              : nullptr;
    rewardBG->SetActive(true);
    // OnReceive switches this button off, so each opening of the card has to switch it on.
    btn_receive->SetInteractable(true);
    if (card) card->SetActive(true);
    getReward->Play("rewardShowOpenAni");
    // A full turn in 5 seconds, 72 degrees a second, repeated without end.
    if (lightCircul) Tween::RotateZ(lightCircul, 360, kLightTurnSeconds).Loop().RealTime();
    PlaySound("SE_OPEN_BOX");
    // The level is held only when the opening clip has run its length; until then it goes on
    // behind the card.
    Tween::Delay(this, Length(getReward, "rewardShowOpenAni"), [this] { pauseCtrl->PauseOrStart(true); });
}

void RewardInfoContrl::OnReceive() {
    // A second tap while the card closes would grant the bonus twice.
    btn_receive->SetInteractable(false);
    getReward->Play("rewardShowCloseAni");
    // The grant waits for the closing clip, so the token starts its flight once the card is shut.
    // Time hands the view 15 and Bullet hands it 2, each through GrantAt; AttackRange needs no
    // call to the view and takes its own path.
    Tween::Delay(this, Length(getReward, "rewardShowCloseAni"), [this] {
        switch (Type) {
            case Enum_RewardItemType::Time: GrantAt(pos_time, [this] { view->OnRewardTime(kTimeBonus); }); break;
            case Enum_RewardItemType::Bullet:
                GrantAt(pos_bullet, [this] { view->OnRewardBulltes(kShotsBonus); });
                break;
            case Enum_RewardItemType::AttackRange: GrantSpread(); break;
            case Enum_RewardItemType::none: break;
        }
    });
}

// Without a place the token tweens to where it already stands, so the grant still comes after the
// same half second.
void RewardInfoContrl::GrantAt(Ref<engine::Transform> place, std::function<void()> grant) {
    go_ball->SetActive(true);
    // The flight ends by shrinking the token to nothing, so its scale is restored before it is
    // shown.
    go_ball->GetTransform()->SetLocalScale(engine::kOne);
    Tween::Move(go_ball, place ? place->Position() : go_ball->GetTransform()->Position(), kTokenFlight)
        .OnComplete([this, grant = std::move(grant)] {
            // The grant comes before ResumeBattle, so the added time or shots are in place when
            // the level starts moving again.
            grant();
            Tween::Scale(go_ball, {}, kTokenShrink);
            PlaySound("SE_BINGOBOARD");
            ResumeBattle();
        });
}

void RewardInfoContrl::GrantSpread() {
    crosshairObj = view->shooter ? view->shooter->crosshairCtrl : nullptr;
    if (!crosshairObj) return;
    // The crosshair lives in the world and the token on the canvas, so the position goes through
    // the viewport. The canvas's own camera is preferred to the main one; with no camera the
    // centre of the view is taken, and with no canvas a size of 1080 by 1920.
    const Ref<engine::Canvas> canvas = GetObject()->GetComponentInParent<engine::Canvas>();
    const Ref<engine::Camera> camera = canvas && canvas->WorldCamera() ? canvas->WorldCamera() : engine::Camera::Main();
    const engine::Vec2 screen = canvas ? canvas->ReferenceResolution() : engine::Vec2{1080, 1920};
    const engine::Vec3 seen =
        camera ? camera->WorldToViewportPoint(crosshairObj->GetTransform()->Position()) : engine::Vec3{0.5f, 0.5f, 0};
    go_ball->SetActive(true);
    go_ball->GetTransform()->SetLocalScale(engine::kOne);
    // Viewport coordinates run from 0 to 1 with 0.5 in the middle, while the local position is
    // measured from the centre. At a width of 1080, a crosshair seen at x 0.75 gives (0.75 - 0.5)
    // * 1080 = 270, and one seen at 0.5 gives 0.
    Tween::MoveLocal(go_ball, {(seen.x - 0.5f) * screen.x, (seen.y - 0.5f) * screen.y, 0}, kTokenToCrosshair)
        .OnComplete([this] {
            PlaySound("SE_BINGOBOARD");
            Tween::Scale(go_ball, {}, kTokenShrink).OnComplete([this] {
                // Two tweens, half a second together, have passed since the crosshair was looked
                // up, so it is tested again. The wider ratio below is set even if it has gone.
                if (crosshairObj) {
                    for (const auto& renderer : crosshairObj->list) {
                        if (!renderer) continue;
                        // The part is told by its object's name: one that contains "Ring", in this
                        // exact case, gets the circle, and every other renderer gets the point.
                        const bool ring = renderer->GetObject()->Name().find("Ring") != std::string::npos;
                        renderer->SetSprite(ring ? crosshairCircle : crosshairPoint);
                    }
                }
                Player::instance().SetShotgunRangeRatio(kWideRatio);
                ResumeBattle();
            });
        });
}

// Ends the hold that OnAdWatched began. PauseCtrl ignores a release that comes before its first
// hold.
void RewardInfoContrl::ResumeBattle() {
    pauseCtrl->PauseOrStart(false);
    rewardBG->SetActive(false);
}

void RewardInfoContrl::OnSettle() {
    // Hiding the button alone would not do: with the latch still set, the next check in Update
    // could show it again.
    isLoadedReward = false;
    btnAD->GetObject()->SetActive(false);
}

void RewardInfoContrl::OnObtainsTheReward() {
    // Kept in the field because ShowBuff picks its picture by it.
    rewardID = RewardRandomInfo::GetRewardItemID(view->proChallengData->ID);
    switch (RewardRandomInfo::GetRewardType(rewardID)) {
        case LotteryResults::RewardBuff: ShowBuff(); break;
        case LotteryResults::RewardWeapon: ShowWeapon(rewardID); break;
        case LotteryResults::RewardNone: break;
    }
}

void RewardInfoContrl::ShowBuff() {
    const bool fresh = UIManager::isOpenBackPack;
    // Id 100 takes the first picture and any other buff the second; isOpenBackPack chooses between
    // the two sets. So 100 with the flag set gives buff_1_new, and 101 without it gives buff_2.
    const auto& picture = rewardID == kFirstBuff ? (fresh ? buff_1_new : buff_1) : (fresh ? buff_2_new : buff_2);
    buff->GetObject()->SetActive(true);
    buff->SetSprite(picture);
    buff->SetNativeSize();
    rewardAni->Play("rewardBuffAni");
    // The closing clip and the flight start together once the first clip has ended; without
    // posBuff only the clip plays.
    Tween::Delay(this, Length(rewardAni, "rewardBuffAni"), [this] {
        rewardAni->Play("rewardBuffCloseAni");
        if (posBuff) Tween::Move(buff, posBuff->Position(), kPrizeFlight);
    });
}

void RewardInfoContrl::ShowWeapon(int weaponId) {
    weapon->GetObject()->SetActive(true);
    // The picture is found by weapon id, so id 12 loads "Weapon/WeaponDiagram/12". If there is
    // none, the image keeps the sprite it has.
    if (auto picture = engine::Resources::Load<engine::Sprite>("Weapon/WeaponDiagram/" + std::to_string(weaponId))) {
        weapon->SetSprite(std::move(picture));
    }
    rewardAni->Play("rewardWeaponAni");
    Tween::Delay(this, Length(rewardAni, "rewardWeaponAni"), [this, weaponId] {
        // The swap hangs on the end of this step, so without a target position an empty delay of
        // the same length stands in for the flight.
        const auto fly = posWeapon ? Tween::Move(weapon, posWeapon->Position(), kPrizeFlight)
                                   : Tween::Delay(this, kPrizeFlight, [] {});
        fly.OnComplete([this, weaponId] {
            rewardAni->Play("rewardWeaponCloseAni");
            // Read before the swap starts, so that SetCurrUseWeapon can put back the choice that
            // stood before the trial weapon.
            const int kept = Player::instance().GetWeaponInUse(WeaponSystermEnter::weapon_Type);
            // A trial weapon is the battle's alone: it is held in memory and never saved as the weapon in use.
            PlaySound("SE_READY");
            StartRoutine(StaticObjectManager::SwapWeapon(weaponId, [self = Ref(this), weaponId, kept](bool swapped) {
                // The prize is reset only after a swap that worked; a failed one leaves both the
                // prize and practiceWeaponId as they were.
                if (!self || !swapped) return;
                StaticObjectManager::practiceWeaponId = weaponId;
                UIManager::SetCurrUseWeapon(kept);
                RewardRandomInfo::Reset(self->currLevel);
            }));
        });
    });
}

// Without a player the length is 0, so a delay built on it adds no wait and the chain still goes
// on.
float RewardInfoContrl::Length(const Ref<engine::ClipPlayer>& clips, std::string_view clip) const {
    return clips ? clips->Length(clip) : 0;
}
