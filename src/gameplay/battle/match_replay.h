#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class ShootMediator;
class Shooter;

namespace QV::Record {
class SimulateTouchInput;
}

/// Records a target-practice battle when the setting "record.enabled" is on, and plays a record back in a battle of
/// game mode `Watch`. The battle tells it of its turns; the rest it follows by itself.
///
/// A recorded and a watched battle both start from the run's seed, so that the same touches meet the same battle.
class MatchReplay {
public:
    static bool RecordingOn();
    /// A battle of game mode `Watch`, which plays a record back.
    static bool Watching(const ShootMediator& battle);
    /// In a watched battle whose shots are spent: whether the record has touches still to play, so that its player
    /// took the shots that were offered rather than give up.
    static bool RecordGoesOn(const ShootMediator& battle);

    /// The battle's mediator has been made, before anything of the level is loaded.
    static void OnBattleMade(ShootMediator& battle);
    /// The field's entry is over and the shooter is ready: the record's times count from here.
    static void OnBattleStart(ShootMediator& battle, engine::Ref<Shooter> shooter);
    static void OnRoundBegin(ShootMediator& battle, int round, engine::Vec3 wind);
    /// After each scored shot, with the match's score so far.
    static void OnRoundEnd(ShootMediator& battle, int score);
    /// The camera has followed a shot to its end.
    static void OnShotClosed(ShootMediator& battle);
    static void OnMatchEnd(ShootMediator& battle);
};

/// What recording needs each step: the touches that reach the shooter, and the frame rate.
class MatchRecording : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnDragStart(engine::Vec3 pos);
    void OnDragging(engine::Vec3 pos);
    void OnDragEnd(engine::Vec3 pos);
    void FlushCancelledEnd();

    engine::Vec3 last;
    /// A touch let go over the cancel area ends a step after its cancel, so that a playback cancels it first.
    std::optional<engine::Vec3> cancelledEnd;
};

/// Plays the record in a watched battle: each step, just after the shooter's own input, it hands the shooter the
/// touches whose time has come.
class MatchPlayback : public engine::Component {
public:
    void Update() override;
    /// The real fingers count again.
    void OnDestroy() override;
};
