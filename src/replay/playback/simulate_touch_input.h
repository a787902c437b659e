#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/move_end_status.h"
#include "replay/format/match_record.h"

namespace QV::Record {

class GLDrawLines;
class TouchLineCamera;

/// Plays a match record back as input: on each update it hands the battle the touches whose time has come, one aim
/// step an update, runs the recorded button presses, and draws each touch's track. When the last round is over it
/// waits six seconds, asks `doQuitWork` until the battle has wound down, and tells "Global" that the video has
/// finished. Main thread only.
///
/// Rounds with no touch are passed over, an aim step is read only while both of its values are there, and the end
/// runs once.
class SimulateTouchInput : public std::enable_shared_from_this<SimulateTouchInput> {
public:
    enum class Dispatch { dis_none, dis_begin, dis_move, dis_end };

    using StartInput = std::function<void(engine::Vec3)>;
    using EndInput = std::function<Util::MoveEndStatus(engine::Vec3)>;
    using AimInput = std::function<void(Protobuf::ProVec2, Protobuf::ProVec2)>;

    /// Only the first call counts. `t` is the clock that later updates are given.
    void StartSimulate(float t);
    void RegisterAim(std::shared_ptr<const Protobuf::ProMatch> pm, StartInput start, EndInput end, AimInput ing);
    /// A second registration for a button replaces the first.
    void RegisterBtnCallBack(Protobuf::ProBtnEnum btn, std::function<void()> action);
    /// Nothing before `StartSimulate`.
    void Update(float t);
    /// False while the battle plays a shot out; the touches wait meanwhile, the tracks and buttons do not.
    void RoundEndAnim(bool value) { _roundEndAnim = value; }

    // What is in play.
    const Protobuf::ProTouch* curTouch() const { return _curTouch; }
    void setCurTouch(const Protobuf::ProTouch* touch);
    bool curTouchUI() const { return _curTouch && _curTouch->begin.ti; }
    const Protobuf::ProRoundBegin* curRound() const;
    int MaxRound() const;
    int MaxTouch() const;
    int maxIdx() const;
    int maxBtnCount() const;
    bool hasJumpAttend() const;
    const Protobuf::ProBtnRec* curBtn() const;
    float curBtnTime() const;
    /// Null when the rounds are over or that entry is no touch.
    const Protobuf::ProTouch* getCurrentTouch() const;
    engine::Vec3 getCurrentWind() const;
    static float nextTouchBeginTime(const Protobuf::ProTouch* touch);
    float curFrameTime() const;
    int curFrameCount() const;
    Protobuf::ProVec2 curPoint() const;
    Protobuf::ProVec2 lastPoint() const;
    Dispatch Mode() const { return disMode; }
    bool Finished() const { return ending; }

    /// The battle's wind-down, asked at the end until it answers true; none counts as false.
    std::function<bool()> doQuitWork;
    /// Runs once the end has been told.
    std::function<void()> onFinished;
    engine::Ref<GLDrawLines> line;
    engine::Ref<TouchLineCamera> lineCamera;

private:
    /// The `rec` indices of the round-begin records.
    void IndexRounds();
    void AimStep(float P);
    void TrackStep(float P);
    void ButtonStep(float P);
    /// Moves on to the next touch, and past rounds with none; starts the end after the last.
    void NextTouch();
    void SkipEmptyRounds();
    void BeginEnd();

    float curTime = 0;
    float pastTime = 0;
    Dispatch disMode = Dispatch::dis_none;
    bool inited = false;
    int _touchIdx = 0;
    int _roundIdx = 0;
    const Protobuf::ProTouch* _curTouch = nullptr;
    int touchmoveIdx = 0;
    bool _roundEndAnim = true;
    StartInput InputStart;
    EndInput InputEnd;
    AimInput InputIng;
    std::shared_ptr<const Protobuf::ProMatch> match;
    std::vector<int> rounds;
    int privot = 0;
    int frameInditor = -1;
    std::map<Protobuf::ProBtnEnum, std::function<void()>> BtnClickDic;
    int _btnIndicator = 0;
    bool ending = false;
};

}  // namespace QV::Record
