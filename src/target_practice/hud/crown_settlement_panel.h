#pragma once

#include <functional>
#include <memory>

#include "data/profile/player_proxy.h"
#include "engine/scene/component.h"

class PlayerInfo;
class SettleHost;
struct ProChallengeData;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace kestrix::data {
enum WeaponType : int;
}

/// The crown challenge on the score bar: on a rifle level a heart that breaks with the first obstacle shot, on a
/// shotgun level energy slots that fill as the combo grows.
class CrownAccessInfo : public engine::Component {
public:
    static void Describe(engine::Schema<CrownAccessInfo>& schema);

    /// Gives the level's weapon type, which the score bar hands back on every shot.
    kestrix::data::WeaponType Init(int level);
    void OnShootFinished(const PlayerInfo& player, kestrix::data::WeaponType type, bool isVessaDie);
    /// Flies an energy item into the next slot. Slots fill from the last down; with all full it does nothing.
    void PlayFlyAnimation(engine::Ref<engine::Transform> item);
    void OnGetEnergon();

    int EnergyCount() const { return energyCount; }
    bool IsDie() const { return isDie; }

private:
    /// Empty once every slot is full.
    engine::Ref<engine::Transform> NextSlot() const;

    int energyCount = 0;
    engine::Ref<engine::Object> go_heart_red, go_heart_gray, go_heart, go_energy;
    engine::Ref<engine::Transform> energyParent;
    int crownPower = 0;
    engine::Ref<engine::ClipPlayer> ani;
    bool isDie = false;
};

/// The settlement of a won crown challenge: the score, the heart or the energy slots, the stars' coins into the
/// winnings not yet credited, the lottery's bonus and an interstitial video when one is ready.
class CrownSettlementPanel : public engine::Component {
public:
    static void Describe(engine::Schema<CrownSettlementPanel>& schema);

    void OnCrownEnter(const PlayerShootParam& result, const ProChallengeData& challenge,
                      std::function<void()> callback);
    int SettleCoin(const PlayerShootParam& result) const;
    float OnDouble();

    // Called by the panel's animation.
    void PlayLightCirculAni();
    void PlayFX();
    void PlaySound(int sound);
    void OnSettle();

    engine::Ref<SettleHost> view;

private:
    void Finish();

    engine::Ref<engine::ClipPlayer> mAni;
    engine::Ref<engine::Object> go_heart, go_energy, go_energy_Bg, go_heart_Bg;
    engine::Ref<engine::Text> score, coins, textScore;
    engine::Ref<engine::Image> lightCircul, doubleTips;
    engine::Ref<engine::Object> fx;
    std::shared_ptr<engine::Sprite> buff_1, buff_2, buff_1_new, buff_2_new;
    PlayerShootParam param_;
    int dollar = 0;
    engine::Ref<engine::Button> mButton;
    std::function<void()> onContinue;
};
