#pragma once

#include "combat/shop/weapon_ladder_panel.h"

namespace engine {
class ClipPlayer;
}

/// The menus' one screen when the game runs without the level map. Every gun stays in sight, the neighbours at half
/// size, and the enter button is always there.
class PracticeMainPanel : public WeaponLadderPanel {
public:
    static void Describe(engine::Schema<PracticeMainPanel>& schema);

    PracticeMainPanel() { clearanceDistance = 0.22f; }

    /// Also when the finger is still waiting for the entrance to end.
    void EndGuide() override;

    void Start() override;

private:
    engine::Vec3 CarouselPosition(engine::Vec3 authored) const override;
    std::string ModelPath(const Weapon& weapon) const override;
    void PrepareModel(engine::Ref<engine::Transform> model, int index) override;
    void OnCarouselBuilt(int firstIndex) override;
    void ShowPage(int index) override;

    void OnSwitchWepaon() override;
    void OnPurchase() override;
    void OnEquip() override;
    void OnBack() override;
    std::optional<GuideTarget> FindGuideTarget() const override;

    void Highlight(int index, bool on);

    /// Holds the purchase and equip buttons and the lock.
    engine::Ref<engine::Object> goBtn;
    engine::Ref<engine::Text> curLevel;
    /// The finger comes when its default clip has ended; without one it never does.
    engine::Ref<engine::ClipPlayer> enterAnim;

    engine::RoutineHandle mCall;
};
