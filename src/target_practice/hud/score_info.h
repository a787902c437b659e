#pragma once

#include "engine/scene/component.h"

class CrownAccessInfo;
class PlayerInfo;

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace kestrix::data {
enum WeaponType : int;
}

/// The score bar of a target-practice level without a time limit. Each medal stands at the end of a third of it.
class ScoreInfo : public engine::Component {
public:
    static void Describe(engine::Schema<ScoreInfo>& schema);

    /// Where a score stands on the bar; above 1 beyond gold. A third between equal thresholds counts as passed.
    static float BarPosition(float gold, float silver, float copper, float score);

    void Init(int topScore, int copperScore, int silverScore, int goldScore, int level, bool crownLevel);
    /// `isVessaDie`: an obstacle has been destroyed in this level.
    void showCurrentScore(const PlayerInfo& player, bool isVessaDie);
    /// The bar only rises.
    void OnVauleChange(float goldScore, float silverScore, float copperScore, float vaule);
    void checkShowMedalAnim(int score);
    /// The crown challenge's widget beside the bar; empty on a bar without one.
    engine::Ref<CrownAccessInfo> CrownAccess() const { return crownAccessInfo; }

private:
    engine::Routine SetVaule(float start, float end);

    engine::Ref<engine::Text> bottomTopScore, curScore, highScore;
    /// The first child of each is the lit medal.
    engine::Ref<engine::Transform> copper, silver, gold;
    engine::Ref<engine::Slider> mSlider;
    /// May be absent.
    engine::Ref<CrownAccessInfo> crownAccessInfo;

    int mCopperScore = 0, mSilverScore = 0, mGoldScore = 0;
    bool hasCrown = false;
    kestrix::data::WeaponType type{};
    engine::RoutineHandle rising;
};
