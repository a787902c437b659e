// How a target-practice shot is scored, and how its level goes on, fails or ends.
#include "data/common_defines.h"
#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/records/table_rows.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/match_replay.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/statistic.h"
#include "gameplay/shooting/wind_manager.h"
#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/ad_manager.h"
#include "target_practice/battle/practice_rules.h"
#include "target_practice/battle/shoot_view.h"

using kestrix::DataService;
using QV::Sound::SoundEnum;
namespace data = kestrix::data;

namespace {

constexpr float kTimeUpSeconds = 1;
constexpr float kEnergonDelaySeconds = 1;
constexpr int kCongratulatedScore = 10;

bool IsTimed(const ProChallengeData& challenge) {
    return challenge.ConstraintType == Enum_ConstraintType::Time;
}

// The pointer leads into the level's record, so a caller that keeps the price must copy it. Null
// means that the target has no entry.
const kestrix::data::Currency* PriceOf(const data::Level& level, int targetId) {
    for (const auto& entry : level.timetargetprice()) {
        if (entry.key() == targetId) return &entry.value();
    }
    return nullptr;
}

// `Announce` gives a score from 1 to 16 with the two score voices, so both sound tables need an
// entry at index 16.
SoundEnum VoiceOf(const PracticeRules::Announcement& said) {
    using PracticeRules::Voice;
    switch (said.voice) {
        case Voice::TwoHits: return SoundEnum::VO_X10POINT_00;
        case Voice::ThreeHits: return SoundEnum::VO_X10POINT_02;
        case Voice::ManyHits: return SoundEnum::VO_X10POINT_01;
        case Voice::Score: return QV::Data::CommonDefines::SOUND_SCORE_SE[said.score];
        case Voice::PointScore: return QV::Data::CommonDefines::SOUND_POINTSCORE_SE[said.score];
        case Voice::None: break;
    }
    return SoundEnum::None;
}

}  // namespace

namespace ShootResultSound {

void PlayScoreSounds(const Statistic& analyse, int numberOfHitted, int totalScore) {
    const std::shared_ptr<ShootData> last = analyse.getCurRound();
    // Without a recorded shot, or with one that met nothing, the first score counts as 0.
    const int first = last && !last->listResults.empty() ? last->listResults.front().hitScore : 0;
    const PracticeRules::Announcement said =
        PracticeRules::Announce(static_cast<bool>(last), analyse.multiTarget, first, numberOfHitted, totalScore,
                                engine::Random::Range(0, 2) == 1);
    const SoundEnum voice = VoiceOf(said);
    if (voice != SoundEnum::None) QV::Sound::SoundManager::Instance().PlaySoundfx(voice, false);
}

}  // namespace ShootResultSound

// Ties the view's clock and the mediator's practice hooks to the methods below. The callbacks hold
// a bare `this`, so the view must not report time once the mediator is gone.
void ShootMediator::JoinPractice(ShootView& view) {
    shootView = &view;
    view.OnElapsedTimeUpdate = [this](float elapsed) { OnElapsedTimeUpdate(elapsed); };
    practiceShotClosed = [this] { OnRoundFinished(); };
    practiceResult = [this](bool failed) { return PracticeResult(failed); };
    practiceNextRound = [this](bool costBullet) { NextRoundStart(costBullet); };
}

// Settles one shot: first the effects and earnings, then the targets, the score and its display,
// and last the step to the next round. Without a shot or a view it goes straight to that step,
// which still counts a bullet.
void ShootMediator::OnRoundFinished() {
    const std::shared_ptr<ShootData> shot = CurPlayer->curShoot();
    if (!shot || !shootView) return NextRoundStart(true);
    const std::vector<ShootResult>& results = shot->listResults;
    if (results.size() >= 2) ++CurPlayer->combo;
    OnHitTheTarget(*shot);

    TargetManager& targets = *shootView->targetMgr;
    engine::Ref<TargetObject> obstacle;
    for (const ShootResult& result : results) {
        const auto target = targets.foundTarget(CurPlayer->curRound, result.hitCollider);
        if (!target) continue;
        // Only the first dead obstacle of the shot is kept. It later tells `ShowMiss` to leave out
        // the miss animation.
        if (target->targetCtrl && target->IsDead && !obstacle &&
            target->Kind() != kestrix::TargetController::ObstacleType::None) {
            isVessaDie = true;
            obstacle = target;
        }
        if (target->isRealTarget) shootView->OnRealTargetHit(target);
    }

    // A timed level skips this block, so its score does not change here; its targets have already
    // paid out in `OnHitTheTarget`.
    if (!IsTimed(*challenge)) {
        const PracticeRules::ShotScore score = PracticeRules::ScoreShot(results);
        if (score.results == 0) {
            ShowMiss(obstacle);
        } else if (score.results == 1) {
            // One result has three outcomes: -1 is a miss, 1 or more adds to the score, and 0
            // shows neither word.
            const int single = results.front().hitScore;
            if (single == -1) {
                ShowMiss(obstacle);
            } else if (single >= 1) {
                CurPlayer->curScore += single;
                ShowRingNum(single, 0, false);
            }
            ShootResultSound::PlayScoreSounds(*CurPlayer->roundRecorder, 0, single);
        } else {
            // Scores of 8, -1 and 5 are three results with a total of 13 and two hits, so 13 is
            // shown as an achievement. If no result scores, the total is 0 and the shot shows as a
            // miss.
            CurPlayer->curScore += score.total;
            if (score.total != 0) {
                ShowRingNum(score.total, score.hits, score.hits >= 2);
            } else {
                ShowMiss(obstacle);
            }
            ShootResultSound::PlayScoreSounds(*CurPlayer->roundRecorder, score.hits, score.total);
        }
    }
    shootView->showCurrent(*CurPlayer, isVessaDie);
    MatchReplay::OnRoundEnd(*this, CurPlayer->curScore);
    // This comes after the score has been added, because it compares `curScore` with the gold and
    // copper marks.
    NextRoundStart(true);
}

// A shot on a timed level can earn currency, and one on an untimed shotgun level can earn a combo;
// no shot does both.
void ShootMediator::OnHitTheTarget(const ShootData& shootData) {
    if (!shootView) return;
    const data::Level& level = DataService::Instance().levels().At(challenge->ID);
    TargetManager& targets = *shootView->targetMgr;

    if (IsTimed(*challenge) && !shootView->isTest) {
        for (const ShootResult& result : shootData.listResults) {
            const auto target = targets.foundTarget(CurPlayer->curRound, result.hitCollider);
            if (!target || !target->isRealTarget) continue;
            // A real target without a price earns nothing, as one of price 0 does.
            const data::Currency* price = PriceOf(level, target->m_targetData->ID);
            if (!price || price->value() == 0) continue;
            // The copy is shared with `acquireCurrency`, which `PracticeResult` hands on when the
            // level ends.
            const auto currency = std::make_shared<data::Currency>(*price);
            shootView->FloatCurrency(*currency, target);
            acquireCurrency.push_back(currency);
        }
    }

    if (level.fittedweapon() == data::Shotgun && !IsTimed(*challenge)) {
        engine::Vec3 sum;
        int count = 0;
        for (const ShootResult& result : shootData.listResults) {
            const auto target = targets.foundTarget(CurPlayer->curRound, result.hitCollider);
            if (!target || !target->isRealTarget || !result.hitCollider) continue;
            sum = sum + result.hitCollider->GetTransform()->Position();
            ++count;
        }
        // A combo needs two real targets, which also keeps the division below from dividing by 0.
        // Targets at x = 2 and x = 4 put the effect at x = 3.
        if (count < 2) return;
        const engine::Vec3 centre = sum / static_cast<float>(count);
        shootView->FloatCombo(centre);
        engine::Tween::Delay(shootView, kEnergonDelaySeconds, [shown = shootView, centre] {
            // The view is tested again because a second has passed since the shot.
            if (shown) shown->FloatEnergon(centre);
        });
    }
}

void ShootMediator::ShowMiss(engine::Ref<TargetObject> obstacle) {
    if (!shootView) return;
    shootView->ShowMissWord();
    // The word is shown for any miss, but after a shot that killed an obstacle the others do not
    // play their miss action.
    if (obstacle) return;
    for (const auto& target : shootView->targetMgr->FoundObstacleTarget(CurPlayer->curRound)) {
        if (target->aniPlayer) target->aniPlayer->MissAction();
    }
}

void ShootMediator::ShowRingNum(int num, int countOfHit, bool isMakeAchievement) {
    if (!shootView) return;
    shootView->ShowRingWord(num, countOfHit, isMakeAchievement);
    // From 10 up the round's obstacles congratulate. The number may be a sum, so two hits of 5 are
    // enough, while a single 9 shows only the word.
    if (num < kCongratulatedScore) return;
    for (const auto& target : shootView->targetMgr->FoundObstacleTarget(CurPlayer->curRound)) {
        if (target->aniPlayer) target->aniPlayer->CongratulateAction();
    }
}

// Decides after each shot whether the level goes on, offers more shots or ends. Gold on an untimed
// level, the last shot of a counted one, or cleared targets can end it.
void ShootMediator::NextRoundStart(bool costBullet) {
    if (matchEnded) return;
    const PracticeRules::Thresholds medals = PracticeRules::ParseCondition(challenge->Condition);
    const bool practice = gameType == GameType::TargetPractice;
    bool over = CurPlayer->curScore >= medals.gold && !IsTimed(*challenge);
    // The bullet is counted before a new round can reset the counter, so the shot that clears a
    // round belongs to that round.
    if (costBullet) ++currRoundFiredBullets;
    if (practice && CurPlayer->ConstraintType == Enum_ConstraintType::Count &&
        CurPlayer->curArrow >= CurPlayer->initedArrowCnt) {
        over = true;
    }

    const bool cleared = baseView->targetMgr->checkRoundTarget(CurPlayer->curRound);
    if (cleared && practice) {
        if (CurPlayer->ConstraintType != Enum_ConstraintType::Time) over = true;
        if (MaxRound > 0) {
            // With numbered rounds this replaces what the tests above found. Clearing round 1 of 3
            // leads to round 2 even at the gold score or after the last shot, and clearing round 3
            // ends the level.
            over = CurPlayer->curRound >= MaxRound;
            if (!over) {
                ++CurPlayer->curRound;
                MatchReplay::OnRoundBegin(*this, CurPlayer->curRound, WindManager::Instance().getActivatedWind());
                if (shootView) shootView->OnRoundChanged(CurPlayer->curRound);
                currRoundFiredBullets = 0;
            }
        }
    }
    if (costBullet) baseView->shooter->bulletFlying = false;

    if (!over) {
        baseView->NewRoundStart();
        return;
    }
    // Outside target practice an ended match gets no new round here, and nothing more is done.
    if (!practice || !shootView) return;

    // A level fails only if targets are left and the score is below copper. With copper at 10, a
    // score of 8 fails and 10 does not; cleared targets pass at any score.
    if (!cleared && CurPlayer->curScore < medals.copper) {
        // A record played back has no player to answer the offer of more shots: what it holds next is the answer.
        const bool watching = MatchReplay::Watching(*this);
        if (watching && CurPlayer->weaponType() != data::Shotgun && MatchReplay::RecordGoesOn(*this)) {
            return OnPlayAD();
        }
        if (!watching && kestrix::AdManager::IsInitialized() && CurPlayer->weaponType() != data::Shotgun) {
            // The popup may outlast the battle, so its callbacks hold a weak reference and do
            // nothing once the mediator is gone.
            const auto battle = weak_from_this();
            const bool offered = shootView->OfferResurrection(
                [battle] {
                    if (const auto mediator = battle.lock()) mediator->OnPlayAD();
                },
                [battle] {
                    if (const auto mediator = battle.lock()) mediator->PhysiclVauleReduceOfFail();
                });
            // While the offer is open the level is neither failed nor ended; one of the two
            // callbacks settles that.
            if (offered) return;
        }
        practiceFailed = true;
        // Watching a record costs no stamina.
        if (!watching) OnFail();
    }
    baseView->shooter->isStopShoot = true;
    MatchEnd();
    shootView->OnLevelEnd(currRoundFiredBullets);
}

void ShootMediator::OnFail() {
    // Stamina stops at 0, and a full meter starts its refill clock.
    PhysicalContrl::SpendPoint();
}

// Carries out the failure that `NextRoundStart` put off when it made the offer. It needs no test
// for a watched record, since only a player is given the offer.
void ShootMediator::PhysiclVauleReduceOfFail() {
    practiceFailed = true;
    OnFail();
    if (baseView && baseView->shooter) baseView->shooter->isStopShoot = true;
    MatchEnd();
    if (shootView) shootView->OnLevelEnd(currRoundFiredBullets);
}

void ShootMediator::OnPlayAD() {
    // The count of fired shots is set back, not the limit raised: with 10 shots and 3 returned it
    // becomes 7, so the level runs out again after three more. The score stays as it was.
    CurPlayer->curArrow = CurPlayer->initedArrowCnt - Global::returnOfBullet;
    baseView->NewRoundStart();
}

void ShootMediator::OnElapsedTimeUpdate(float elapsedTime) {
    if (CurPlayer->ConstraintType != Enum_ConstraintType::Time ||
        elapsedTime <= static_cast<float>(CurPlayer->initedSecord)) {
        return;
    }
    shootView->timerEnable = false;
    baseView->shooter->isStopShoot = true;
    // Shooting stops and the view learns of the end at once, while the match itself ends a second
    // later. The weak reference makes that late call do nothing if the battle has been left by
    // then.
    engine::Tween::Delay(shootView, kTimeUpSeconds, [battle = weak_from_this()] {
        if (const auto mediator = battle.lock()) mediator->MatchEnd();
    });
    shootView->OnLevelEnd(currRoundFiredBullets);
}

// Gathers the result from the player's counters without changing them. With the condition
// "10#20#30", an unfailed untimed level earns copper at 15, silver at 25 and gold at 30.
PlayerShootParam ShootMediator::PracticeResult(bool failed) const {
    const PracticeRules::Thresholds medals = PracticeRules::ParseCondition(challenge->Condition);
    PlayerShootParam result;
    result.winLose = failed ? WinOrLose::Lose : WinOrLose::Win;
    // A timed level counts no score: its result is what its targets earned.
    result.phase =
        IsTimed(*challenge) ? ShootPhase::Gold : PracticeRules::MedalFor(CurPlayer->curScore, medals, failed);
    result.score = CurPlayer->curScore;
    result.arrowed = CurPlayer->curArrow;
    result.CopperScore = medals.copper;
    result.SilverScore = medals.silver;
    result.GoldScore = medals.gold;
    // 10 shots with 7 fired leave 3. A level without a shot limit reports 0, not a negative
    // number.
    result.residueBullets = CurPlayer->initedArrowCnt > 0 ? CurPlayer->initedArrowCnt - CurPlayer->curArrow : 0;
    result.combo = CurPlayer->combo;
    result.getCurrencies = acquireCurrency;
    result.targetId = CurPlayer->keyTargetId;
    result.dropKey = CurPlayer->dropKey;
    return result;
}
