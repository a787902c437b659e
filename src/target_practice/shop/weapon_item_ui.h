#pragma once

#include <string>

#include <memory>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
enum CurrencyType : int;
enum WeaponGrade : int;
enum WeaponType : int;
}  // namespace kestrix::data

class WeaponShopPanel;

/// One cell of the shop: a weapon's icon, grade, price or level, and its marks: new, locked, equipped, cooling.
class WeaponItemUI : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponItemUI>& schema);

    // The shop sets these before `InitializeData`.
    int weaponId = 0;
    engine::Ref<WeaponShopPanel> weaponShop;
    kestrix::data::WeaponType weaponType{};

    void InitializeData();
    void ShowWeaponState();
    void OnClick();
    /// After the action button.
    void ResetCurretInfo();
    void OnADCooling();
    void SetRewardWeapon();
    /// The level at which the weapon unlocks, as a cell says it.
    static std::string SetUnlockCondition(int level, int weaponId);

    const kestrix::data::Weapon* weaponItem = nullptr;
    engine::Ref<engine::Object> choice, equip;
    engine::Ref<engine::Image> weaponLevel, currencyKind;

    void OnDestroy() override;

private:
    void SetCurrencyKind(const kestrix::data::Weapon& weapon);
    void LoadWeaponIcon();

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> weaponName, weaponPriceTxt, unlockInfo;
    engine::Ref<engine::Object> price, Unlock, newSign;
    engine::Ref<engine::Image> weaponIcon, mask;
    std::shared_ptr<engine::Sprite> img_Coin, img_Dollar, img_Diamond, img_Ad;
    engine::Tween cooling;
};
