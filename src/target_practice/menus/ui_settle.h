#pragma once

#include "engine/scene/component.h"

class GivingWeaponsPanel;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

/// The currency pay-out of the gift panel: it counts the reward up and credits it when the player collects it, then
/// opens the rating prompt on the way to the level.
class UISettle : public engine::Component {
public:
    static void Describe(engine::Schema<UISettle>& schema);

    void OnSettleRewardCurrency(int dollarAmount, int diamondAmount);
    /// The length of the clip that it starts.
    float PalyEnterAni();
    void PlayfigureAni(float length);
    void ReceiveCurrency();
    void SetCurrency(int multiple);

    void OnCreate() override;

    engine::Ref<GivingWeaponsPanel> givingWeapon;

private:
    engine::Ref<engine::Text> dollarText, diamondText;
    engine::Ref<engine::Button> clickToReceive;
    int dollars = 0, diamonds = 0;
    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::Transform> parents;
    engine::Ref<engine::Image> Box;
};

/// Takes the events of the gift's count clips: they start the count-up and play sounds.
class FigureAniEventNew : public engine::Component {
public:
    static void Describe(engine::Schema<FigureAniEventNew>& schema);

    void PlayAniDollar();
    void PlayAniDiamond();
    void PlayAniAll();
    void PlaySound(int sound);

private:
    engine::Ref<UISettle> settle;
};
