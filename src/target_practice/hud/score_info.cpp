/*
 * Turns a score into a place on a bar of three equal thirds, lets the slider climb to it in small
 * steps and lights the medals that the score has reached. Init stores the thresholds that
 * showCurrentScore measures against, so it has to run first. Each new score ends the climb in
 * progress and starts another from wherever the slider stands.
 */
#include "target_practice/hud/score_info.h"

#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/battle/player_info.h"
#include "target_practice/hud/crown_settlement_panel.h"

namespace {

constexpr float kOneThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;
constexpr float kRiseStep = 0.03f;
constexpr float kRiseStepSeconds = 0.01f;

float ShareOfThird(float score, float from, float to) {
    // A score of 150 between 100 and 200 gives half a third, about 0.167. Equal bounds would
    // divide by zero, so they give the whole third.
    return (to != from ? (score - from) / (to - from) : 1) * kOneThird;
}

}  // namespace

void ScoreInfo::Describe(engine::Schema<ScoreInfo>& schema) {
    schema.Field("bottomTopScore", &ScoreInfo::bottomTopScore)
        .Field("curScore", &ScoreInfo::curScore)
        .Field("copper", &ScoreInfo::copper)
        .Field("silver", &ScoreInfo::silver)
        .Field("gold", &ScoreInfo::gold)
        .Field("mSlider", &ScoreInfo::mSlider)
        .Field("highScore", &ScoreInfo::highScore)
        .Field("crownAccessInfo", &ScoreInfo::crownAccessInfo);
}

float ScoreInfo::BarPosition(float gold, float silver, float copper, float score) {
    if (score >= 0 && score < copper) return ShareOfThird(score, 0, copper);
    // With a copper threshold of 0, a score of 0 already lands here, and the bar begins at one
    // third.
    if (score < silver) return ShareOfThird(score, copper, silver) + kOneThird;
    // With thresholds 100, 200 and 400, a score of 300 is halfway through the last third: 0.167 +
    // 0.667, about 0.833.
    return ShareOfThird(score, silver, gold) + kTwoThirds;
}

void ScoreInfo::Init(int topScore, int copperScore, int silverScore, int goldScore, int level, bool crownLevel) {
    curScore->SetText("0");
    highScore->SetText(std::to_string(goldScore));
    bottomTopScore->SetText(std::to_string(topScore));
    mCopperScore = copperScore;
    mSilverScore = silverScore;
    mGoldScore = goldScore;
    hasCrown = crownLevel;
    // The type returned here is kept because OnShootFinished needs it after every shot.
    if (hasCrown && crownAccessInfo) type = crownAccessInfo->Init(level);
}

void ScoreInfo::showCurrentScore(const PlayerInfo& player, bool isVessaDie) {
    curScore->SetText(std::to_string(player.curScore));
    OnVauleChange(static_cast<float>(mGoldScore), static_cast<float>(mSilverScore), static_cast<float>(mCopperScore),
                  static_cast<float>(player.curScore));
    checkShowMedalAnim(player.curScore);
    if (hasCrown && crownAccessInfo) crownAccessInfo->OnShootFinished(player, type, isVessaDie);
}

void ScoreInfo::OnVauleChange(float goldScore, float silverScore, float copperScore, float vaule) {
    // Two climbs running at once would both write the slider.
    rising.Stop();
    rising = StartRoutine(SetVaule(mSlider->GetValue(), BarPosition(goldScore, silverScore, copperScore, vaule)));
}

engine::Routine ScoreInfo::SetVaule(float start, float end) {
    // An end at or below the start takes no step, so a lower score leaves the slider where it is.
    for (float value = start; value < end;) {
        co_await engine::Seconds(kRiseStepSeconds);
        value += kRiseStep;
        mSlider->SetValue(value);
    }
}

void ScoreInfo::checkShowMedalAnim(int score) {
    const auto light = [score](engine::Ref<engine::Transform> medal, int threshold) {
        // Each threshold is tested by itself, so a score past gold lights all three medals.
        // Nothing here puts a medal out again.
        if (score >= threshold) medal->Child(0)->GetObject()->SetActive(true);
    };
    light(copper, mCopperScore);
    light(silver, mSilverScore);
    light(gold, mGoldScore);
}
