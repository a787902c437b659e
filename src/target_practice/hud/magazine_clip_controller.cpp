/*
 * Keeps a level's round counts and writes them to the rifle or the shotgun display. OnInit has to
 * come first, since IsTimed reads the challenge that it stores. Shots, reloads, rewards and weapon
 * swaps then arrive through their own methods, which rewrite the text. toatlBullets is the level's
 * whole allowance, bulletsInClip the loaded rounds and remainingBullets those outside the clip,
 * while shots spent are passed in by the caller or read from the player.
 */
#include "target_practice/hud/magazine_clip_controller.h"

#include <algorithm>
#include <limits>

#include "data/data_service.h"
#include "data/records/Weapons.pb.h"
#include "data/records/table_rows.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/static_object_manager.h"

namespace data = kestrix::data;

namespace {

// The allowance of a timed level, where the infinity sign is shown instead of a number.
constexpr int kUnlimited = std::numeric_limits<int>::max();
/// The rifles that shoot arrows.
constexpr int kArrowWeapons[] = {30, 39};

}  // namespace

void MagazineClipController::Describe(engine::Schema<MagazineClipController>& schema) {
    using C = MagazineClipController;
    schema.Field("rifleBullets", &C::rifleBullets)
        .Field("shotGunBullets", &C::shotGunBullets)
        .Field("text_Rifle", &C::text_Rifle)
        .Field("text_shotGun", &C::text_shotGun)
        .Field("infinityShotGun", &C::infinityShotGun)
        .Field("infinityRifle", &C::infinityRifle)
        .Field("bulletsRifle", &C::bulletsRifle)
        .Field("bullets", &C::bullets)
        .Field("arrows", &C::arrows);
}

// The rifle's bullet icon is not demanded here, because SetBulletIcon does without it.
void MagazineClipController::Validate() const {
    if (!rifleBullets || !shotGunBullets || !text_Rifle || !text_shotGun || !infinityShotGun || !infinityRifle) {
        throw engine::ContentError("both displays need their objects, texts and infinity signs");
    }
}

void MagazineClipController::OnEnable() {
    StaticObjectManager::weaponSwapped.Add(this, [this](PlayerInfo& player) {
        // Before the level's first count there is nothing to change.
        if (challenge_Cfg && player.weapon()) OnChangeWeapon(*player.weapon(), player);
    });
}

void MagazineClipController::OnDisable() {
    StaticObjectManager::weaponSwapped.Remove(this);
}

bool MagazineClipController::IsShotgun() const {
    return currType == data::Shotgun;
}

bool MagazineClipController::IsTimed() const {
    return challenge_Cfg->ConstraintType == Enum_ConstraintType::Time;
}

void MagazineClipController::OnInit(const ProChallengeData& challenge, data::WeaponType type) {
    // Only the address is kept, so the challenge has to outlive its use here.
    challenge_Cfg = &challenge;
    currType = type;
    // The weapon in hand, which a practice level lends and never saves.
    const int weaponId = StaticObjectManager::practiceWeaponId;
    curr_Weapon = kestrix::DataService::Instance().weapons().Find(weaponId);
    // An unknown weapon counts as a clip of 0. Otherwise an allowance of 20 with a clip of 6
    // leaves 14 outside.
    const int clip = curr_Weapon ? curr_Weapon->clipcapcity() : 0;

    toatlBullets = IsTimed() ? kUnlimited : challenge.ConstraintValue;
    remainingBullets = toatlBullets - clip;
    bulletsInClip = clip;

    if (type == data::Shotgun || type == data::Riflt) {
        shotGunBullets->SetActive(IsShotgun());
        rifleBullets->SetActive(!IsShotgun());
    } else {
        engine::Log::Error("can not found this type of weapon");
    }

    if (IsTimed()) {
        if (IsShotgun()) return ShowInfiniteClip(clip);
        text_Rifle->SetText("");
        infinityRifle->SetEnabled(true);
        return;
    }
    if (IsShotgun()) {
        // An allowance smaller than the clip would leave a negative reserve: 4 rounds for a clip
        // of 6 give -2, which becomes 0, and the text reads "4/0".
        remainingBullets = std::max(remainingBullets, 0);
        SetCurrBullets(std::min(clip, toatlBullets), remainingBullets);
        infinityShotGun->SetEnabled(false);
    } else {
        text_Rifle->SetText(std::to_string(toatlBullets));
        infinityRifle->SetEnabled(false);
    }
    SetBulletIcon(weaponId, type);
}

void MagazineClipController::ShowInfiniteClip(int clip) {
    // The text ends at the slash, and the infinity sign takes the place of the reserve.
    text_shotGun->SetText(fmt::format("{}/", clip));
    infinityShotGun->SetEnabled(true);
}

void MagazineClipController::ShowCurrBullets(int count, int clip) {
    bulletsInClip = clip;
    if (IsTimed()) {
        if (IsShotgun()) return ShowInfiniteClip(clip);
        text_Rifle->SetText("");
        infinityRifle->SetEnabled(true);
        return;
    }
    if (IsShotgun()) {
        // A shot changes only the clip's figure; the reserve stays as it is until a reload.
        SetCurrBullets(clip, remainingBullets);
        infinityShotGun->SetEnabled(false);
    } else {
        // The rifle shows what is left of the whole allowance: 20 less 3 shots gives 17.
        text_Rifle->SetText(std::to_string(toatlBullets - count));
        infinityRifle->SetEnabled(false);
    }
}

void MagazineClipController::OnFillBullets(int clip, const PlayerInfo& player) {
    // Worked out afresh from the player's totals rather than counted down: 20 given, 8 spent and 6
    // loaded leave 6.
    remainingBullets = player.initedArrowCnt - player.curArrow - clip;
    if (IsTimed()) return ShowInfiniteClip(clip);
    if (remainingBullets < 0) engine::Log::Error("The current cartridge margin is negative");
    SetCurrBullets(clip, remainingBullets);
}

// A reward goes to the reserve and not into the clip: 5 more rounds turn "2/4" into "2/9".
int MagazineClipController::OnRewardBulltes(int count, const PlayerInfo& player) {
    toatlBullets += count;
    remainingBullets += count;
    if (IsShotgun()) {
        SetCurrBullets(bulletsInClip, remainingBullets);
    } else {
        text_Rifle->SetText(std::to_string(toatlBullets - player.curArrow));
    }
    return toatlBullets;
}

void MagazineClipController::OnChangeWeapon(const data::Weapon& weapon, const PlayerInfo& player) {
    if (weapon.weapontype() == data::Shotgun) {
        curr_Weapon = &weapon;
        const int clip = weapon.clipcapcity();
        if (IsTimed()) return ShowInfiniteClip(clip);
        // What is left is split anew for the new clip. From an allowance of 20 with a clip of 6,
        // 17 shots spent show "3/0" and 8 spent show "6/6".
        const int left = toatlBullets - player.curArrow;
        if (left < clip) {
            remainingBullets = 0;
            SetCurrBullets(left, 0);
        } else {
            remainingBullets = left - clip;
            SetCurrBullets(clip, remainingBullets);
        }
    } else if (weapon.weapontype() == data::Riflt) {
        // A rifle's figure does not depend on its clip, so a swap to one changes only the icon.
        SetBulletIcon(weapon.id(), data::Riflt);
    }
}

void MagazineClipController::SetCurrBullets(int clip, int reserve) {
    text_shotGun->SetText(fmt::format("{}/{}", clip, reserve));
}

void MagazineClipController::SetBulletIcon(int weaponId, data::WeaponType type) {
    if (type != data::Riflt || !bulletsRifle) return;
    const bool arrow = std::ranges::find(kArrowWeapons, weaponId) != std::end(kArrowWeapons);
    bulletsRifle->SetSprite(arrow ? arrows : bullets);
    // Has to follow SetSprite, as the size is taken from the sprite now set.
    bulletsRifle->SetNativeSize();
}
