#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace kestrix::data {
enum WeaponType : int;
}

class WeaponItemUI;
class WeaponShopPanel;

/// The shop's two tabs and the cells of each, built once and then hidden and shown again.
class WeaponTypeManager : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponTypeManager>& schema);

    /// A sniper shows the rifles; other types than rifles and shotguns change nothing.
    void WeaponShopInit(kestrix::data::WeaponType type);
    /// The common weapons of a type, by id.
    static std::vector<int> GetTypeWeapons(kestrix::data::WeaponType type);

    std::map<int, engine::Ref<WeaponItemUI>> itemDic;

    void Start() override;
    void OnDestroy() override;

private:
    void OnChooseRiflt();
    void OnChooseShotGun();
    /// The cells come one a step, the first after a step's wait.
    engine::Routine SetWeaponType(kestrix::data::WeaponType type);
    void InitWeaponModel(kestrix::data::WeaponType type);
    void SetDisable();
    void SetClickBg(kestrix::data::WeaponType type);
    void PropertiesShow(bool isRifle);
    void SetLanguage();
    void OnClear();
    void Select(kestrix::data::WeaponType type);

    engine::Ref<WeaponShopPanel> shopPanel;
    engine::Ref<engine::Button> btn_Riflt, btn_Shotgun;
    engine::Ref<engine::Object> go_Riflt, select_Riflt, go_ShotGun, select_ShotGun, rifleProperties, riflePropertiesTxt,
        shotGunProperties, shotGunPropertiesTxt;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Image> changeBullet, bulletSpeed, sightDistance, chamberCapacity, AttackRange;
    std::shared_ptr<engine::Sprite> changeBullet_CN, bulletSpeed_CN, sightDistance_CN, chamberCapacity_CN,
        AttackRange_CN;

    std::map<kestrix::data::WeaponType, std::vector<engine::Ref<engine::Object>>> typeList;
    /// None is on show at first.
    kestrix::data::WeaponType preType{20000};
    /// A tab change stops the cells of the last one from coming in.
    engine::RoutineHandle building;
};
