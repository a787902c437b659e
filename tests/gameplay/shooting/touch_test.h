#pragma once

#include "data/data_service.h"
#include "data/records/Stages.pb.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/shooter.h"
#include "support/game/game_test.h"

/// A game with a shooter in it, and one finger. Each move of the finger takes a step.
class TouchTest : public support::GameTest {
protected:
    static constexpr engine::Vec2 kThumbRest{540, 700};

    static int FirstUnlimitedStage() {
        int stage = 1;
        while (kestrix::DataService::Instance().stageDatas().At(stage).stagetype() !=
               kestrix::data::UnlimitedFirepower) {
            ++stage;
        }
        return stage;
    }

    void Press(engine::Vec2 at = kThumbRest) {
        engine::Input::QueueTouchDown(finger = at);
        Step();
    }
    void Drag(engine::Vec2 by) {
        engine::Input::QueueTouchMove(finger += by);
        Step();
    }
    /// The drag ends in the step after the one in which the finger lifts.
    void Lift() {
        engine::Input::QueueTouchUp(finger);
        Step(2);
    }

    engine::Ref<engine::Transform> Eye() const { return shooter->eyeCamera->GetTransform(); }
    PlayerInfo& Shooting() const { return *shooter->mCurPlayer; }

    engine::Ref<Shooter> shooter;

private:
    engine::Vec2 finger;
};
