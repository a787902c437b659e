#pragma once

#include <memory>

#include "engine/scene/component.h"

class PlayerInfo;
struct ProChallengeData;

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
enum WeaponType : int;
}  // namespace kestrix::data

/// The ammunition of a target-practice level: a rifle shows the shots left in the level, a shotgun the shells in the
/// clip and those left outside it. A level with a time limit shows infinity in place of the shots.
class MagazineClipController : public engine::Component {
public:
    static void Describe(engine::Schema<MagazineClipController>& schema);

    /// `type` is the level's fitted weapon; a type that is neither rifle nor shotgun is logged and shown as a rifle.
    void OnInit(const ProChallengeData& challenge, kestrix::data::WeaponType type);
    /// After a shot: the shots spent so far and the rounds left in the clip.
    void ShowCurrBullets(int count, int clip);
    void OnFillBullets(int clip, const PlayerInfo& player);
    /// Gives the level's new allowance.
    int OnRewardBulltes(int count, const PlayerInfo& player);
    void OnChangeWeapon(const kestrix::data::Weapon& weapon, const PlayerInfo& player);
    void SetCurrBullets(int clip, int reserve);
    void SetBulletIcon(int weaponId, kestrix::data::WeaponType type);

    void Validate() const override;
    /// Hears the battle's weapon swaps while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsShotgun() const;
    bool IsTimed() const;
    void ShowInfiniteClip(int clip);

    engine::Ref<engine::Object> rifleBullets, shotGunBullets;
    engine::Ref<engine::Text> text_Rifle, text_shotGun;
    engine::Ref<engine::Image> infinityShotGun, infinityRifle, bulletsRifle;
    std::shared_ptr<engine::Sprite> bullets, arrows;

    const ProChallengeData* challenge_Cfg = nullptr;
    kestrix::data::WeaponType currType{};
    const kestrix::data::Weapon* curr_Weapon = nullptr;
    int toatlBullets = 0;
    int remainingBullets = 0;
    int bulletsInClip = 0;
};
