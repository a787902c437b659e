#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/data_core.h"
#include "data/profile/battle_enums.h"
#include "engine/scene/routine.h"
#include "framework/facade/facade.h"
#include "gameplay/battle/player_info.h"

class BaseShootView;
class PracticeShootView;
class ShootView;
struct PlayerShootParam;
class TargetObject;
struct ShootData;

namespace kestrix::data {
class Currency;
}
namespace QV::Record {
class WatchMatchExporter;
}

/// One battle of either mode, from the creation of its root panel to the return to the menus. It owns the player's
/// state, starts the view's loading and writes the result.
class ShootMediator : public Mediator, public std::enable_shared_from_this<ShootMediator> {
public:
    /// Gets the name of the scene that has loaded.
    using LeaveJob = std::function<void(const std::string&)>;

    /// `view` carries a `BaseShootView`. Throws when the chosen field has no challenge row.
    ShootMediator(std::string name, engine::Ref<engine::Object> view);

    /// Null outside a battle.
    static ShootMediator* Current();

    /// A configuration table.
    template <class T>
    static T* Proxy() {
        return QV::Data::DataCore::Instance().getConfigProxy<T>();
    }
    /// A model that no file fills.
    template <class T>
    static T* RuntimeProxy() {
        return QV::Data::DataCore::Instance().getNetworkProxy<T>();
    }

    std::vector<std::string_view> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

    void OnInit();
    void OnSceneLoadFinished();
    /// Makes the first wave of the current room the present one.
    void ResetMaxRound();
    /// The camera has followed a shot to its end.
    void RoundFinish();
    void OnTargetAutoDestory();

    /// Writes the result, and leaves a little later. Only the first call counts.
    void MatchEnd();
    bool MatchEnded() const { return matchEnded; }
    void OnGameOver();
    /// Leaves at once, and runs the job when the menus' scene has loaded.
    void OnReplay(LeaveJob dojob);

    void OnReceiveAward(int bulletCount) { CurPlayer->initedArrowCnt = bulletCount; }
    void OnReceiveTime(int time) { CurPlayer->initedSecord += time; }

    // Target practice: shoot_mediator_practice.cpp, in that mode's folder. The common road reaches it only through
    // what `JoinPractice` sets.

    /// Called by the target-practice view as it joins the battle.
    void JoinPractice(ShootView& view);

    /// The camera has followed a target-practice shot to its end: it is scored, and the level moves on or ends.
    void OnRoundFinished();
    void OnHitTheTarget(const ShootData& shootData);
    void ShowMiss(engine::Ref<TargetObject> obstacle);
    void ShowRingNum(int num, int countOfHit, bool isMakeAchievement);
    /// What follows a shot, or a target that has left by itself (`costBullet` false).
    void NextRoundStart(bool costBullet);
    /// Spends a point of stamina.
    static void OnFail();
    void PhysiclVauleReduceOfFail();
    /// After a watched advertisement: three more shots.
    void OnPlayAD();
    void OnElapsedTimeUpdate(float elapsedTime);

    engine::Ref<BaseShootView> baseView;
    /// The same view in a combat stage; empty in target practice.
    engine::Ref<PracticeShootView> practiceView;
    /// The same view in target practice; empty in a combat stage. (`view` is the base's: the root panel.)
    engine::Ref<ShootView> shootView;
    const ProChallengeData* challenge = nullptr;
    std::shared_ptr<PlayerInfo> CurPlayer;
    GameType gameType = GameType::TargetPractice;
    /// The last round of the level, or the last wave of the room.
    int MaxRound = 0;
    /// Winds the view down; it is asked again until it answers true.
    std::function<bool()> doQuitWork;
    /// Records the match; null unless recording is on.
    QV::Record::WatchMatchExporter* wmExporter = nullptr;

    // Kept by the rules of target practice.
    bool isVessaDie = false;
    std::vector<std::shared_ptr<const kestrix::data::Currency>> acquireCurrency;
    int currRoundFiredBullets = 0;

private:
    static engine::Routine Quit(std::weak_ptr<ShootMediator> battle, LeaveJob job, std::string scene);

    void SetMaxRound(int lastRound);
    void ReportStart() const;
    void ReportEnd(bool beaten) const;
    /// From now on no result is written, and nothing leaves by itself.
    void CloseMatch();
    void Leave(LeaveJob job);

    /// What a finished target-practice level leaves for its result screen.
    PlayerShootParam PracticeResult(bool failed) const;

    /// The level was failed: its result carries no medal.
    bool practiceFailed = false;
    bool matchEnded = false;
    bool leaving = false;
    /// A watched match goes back to the records that it came from.
    bool backToRecords = false;
    engine::RoutineHandle pendingGameOver;

    // Set by `JoinPractice`; empty in combat.
    std::function<void()> practiceShotClosed;
    std::function<PlayerShootParam(bool failed)> practiceResult;
    std::function<void(bool costBullet)> practiceNextRound;
};
