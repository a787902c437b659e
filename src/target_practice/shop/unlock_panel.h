#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class CountdownSettlement;
class WinOrLosePanel;

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
class Weapon;
enum WeaponGrade : int;
}  // namespace kestrix::data

/// The flat popup of a result screen for what a won level unlocks: one weapon, with its picture, name, grade and
/// price and a button that buys and equips it while the dollars pay; a list of several; or a currency reward,
/// counted up. It can also leave for the weapon shop on the weapon it shows. Whatever closes it, the result screen
/// shows its purchase suggestion next.
class UnlockPanel : public engine::Component {
public:
    static void Describe(engine::Schema<UnlockPanel>& schema);

    /// One weapon, put in stock; `name` is the name shown.
    void OnShow(const kestrix::data::Weapon& weapon, const std::string& name);
    /// A list entry for each weapon of the table, each put in stock and marked for the shop's unlock animation.
    void BatchActive(const std::vector<int>& weaponIds);
    void RewardCurrency(int dollars, int diamonds);
    /// Pops up the list or the single weapon.
    void PopupAni(bool isBatch);
    /// Leaves for the weapon shop, on the weapon shown, once its screen has loaded.
    void GoShop();
    void loadFinished(engine::Ref<engine::Object> loaded, const std::string& path, const std::string& assetName);
    /// Pays the price in dollars and equips the weapon, in one save; a balance that no longer pays changes nothing.
    void GoPurchaseAndEquip();
    /// Closes and leaves the weapon for the shop to unveil.
    void OnClick();
    bool CanPurChase(const kestrix::data::Weapon& weapon) const;
    /// The badge of the grade, at its own size; empty for a grade outside them.
    std::shared_ptr<engine::Sprite> SetWeaponLevel(kestrix::data::WeaponGrade grade);
    std::shared_ptr<engine::Sprite> LoadWeaponShowImg(const kestrix::data::Weapon& weapon);
    std::shared_ptr<engine::Sprite> GetUnlockWeaponImg(const kestrix::data::Weapon& weapon);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> gun;
    engine::Ref<engine::Text> gunName;
    engine::Ref<engine::Transform> lightBG, mTrans;
    engine::Ref<engine::Button> btnPurchase, btnClose;
    int currUnlockWeaponID = 0;
    engine::Ref<engine::Text> price;
    const kestrix::data::Weapon* curWeapon = nullptr;
    engine::Ref<engine::Image> weaponLv;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Object> go_Single, go_Batch, go_Currency;
    engine::Ref<engine::Button> btnBatch, btn_close;
    engine::Ref<engine::Object> scroll;
    engine::Ref<CountdownSettlement> countDownSettle;
    engine::Ref<engine::Object> box;
    engine::Ref<WinOrLosePanel> winOrLose;
};

/// One weapon of the popup's list: its picture, name and grade.
class UnlockItem : public engine::Component {
public:
    static void Describe(engine::Schema<UnlockItem>& schema);

    void SetWeaponInfo(const kestrix::data::Weapon& weapon, engine::Ref<UnlockPanel> panel);
    void SetWeaponLevel(kestrix::data::WeaponGrade grade);

private:
    engine::Ref<engine::Image> gun;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Image> weaponLevel;
};
