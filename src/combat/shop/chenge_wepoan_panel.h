#pragma once

#include "combat/shop/weapon_ladder_panel.h"
#include "engine/animation/tween.h"

namespace engine {
class ClipPlayer;
}

/// The screen between the level map and a stage. It shows one gun at a time over its crate, which has to open for a gun
/// that the player does not own, and one action: fight, equip, buy, or a lock.
class ChengeWepoanPanel : public WeaponLadderPanel {
public:
    static void Describe(engine::Schema<ChengeWepoanPanel>& schema);

    /// The model of the gun on display; empty if it has none.
    engine::Ref<engine::Object> GetCurWeapon() const;
    /// Opens the purchase display, unfilled, in place of the carousel.
    void OnPurchaseSuccess(const Weapon& weapon);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Vec3 CarouselPosition(engine::Vec3 authored) const override;
    std::string ModelPath(const Weapon& weapon) const override;
    void PrepareModel(engine::Ref<engine::Transform> model, int index) override;
    void OnCarouselBuilt(int firstIndex) override;
    void ShowPage(int index) override;

    void OnSwitchWepaon() override;
    void OnPurchase() override;
    void OnEquip() override;
    void OnEnter() override;
    void OnBack() override;
    void OnDailyGold() override;
    std::optional<GuideTarget> FindGuideTarget() const override;

    void OnClickToChange();
    void OpenBox(engine::Ref<engine::Transform> model);
    void PlayBoxEffect();

    engine::Ref<engine::Object> boxOpen, boxClose, goPoint;
    /// Plays by itself when its object is switched on.
    engine::Ref<engine::ClipPlayer> mBoxAnimation;
    engine::Ref<engine::ClipPlayer> enterAnimation;
    /// Where on the screen the carousel and the crate's effect are.
    engine::Ref<engine::Transform> mWeaponTrans, fxPoint;

    engine::Ref<engine::Object> goFx;
    engine::Tween boxDelay, scaleTween;
};
