/*
 * Plays a recorded match back as input. Each Update compares the time since StartSimulate with
 * three separate streams: the touches of each round drive the aim callbacks, the screen tracks
 * feed the drawn lines, and the button presses call registered actions. Each stream has its own
 * position and moves on by at most one item per update. When the last round is used up, a
 * coroutine waits, asks whether it may quit and then reports the end.
 */
#include "replay/playback/simulate_touch_input.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "framework/mono_async_task.h"
#include "replay/playback/touch_lines.h"

namespace QV::Record {
namespace {

using Protobuf::Operator;
using Protobuf::ProBtnEnum;
using Protobuf::ProTouch;
using Protobuf::ProVec2;

// Seconds between the end of the last round and the first question to `doQuitWork`.
constexpr float kEndWait = 6;
/// Where the harness listens for the end of a video.
constexpr std::string_view kGlobal = "Global";
constexpr std::string_view kVideoFinished = "OnGameVideoFinished";

engine::Vec3 ToVec3(ProVec2 p) {
    return {p.x, p.y, 0};
}

// A sample needs both halves, so the shorter list counts: 5 and 4 entries give 4 steps.
std::size_t AimSteps(const ProTouch& touch) {
    return std::min(touch.move.v1.size(), touch.move.v2.size());
}

// Holds the playback only weakly, so a waiting routine does not keep it alive and simply ends once
// it is gone. `doQuitWork` is asked again at every step until it says yes; while none is set, the
// routine goes on waiting.
engine::Routine EndRoutine(std::weak_ptr<SimulateTouchInput> playback) {
    co_await engine::Seconds(kEndWait);
    for (;;) {
        std::shared_ptr<SimulateTouchInput> self = playback.lock();
        if (!self) co_return;
        if (self->doQuitWork && self->doQuitWork()) {
            if (const auto global = engine::FindObject(kGlobal)) global->Call(kVideoFinished, "");
            // Copied out so that the playback can be released before the call, which may then
            // destroy it.
            const std::function<void()> finished = self->onFinished;
            self.reset();
            if (finished) finished();
            co_return;
        }
        // Must happen before the suspension, or the routine's frame would own the playback while
        // it waits.
        self.reset();
        co_await engine::NextStep();
    }
}

}  // namespace

// The first call fixes the zero point of the playback's clock; later calls do not move it.
void SimulateTouchInput::StartSimulate(float t) {
    if (inited) return;
    curTime = t;
    inited = true;
    if (!lineCamera) lineCamera = engine::Object::Create("TouchLineCamera")->AddComponent<TouchLineCamera>();
    // Without a main camera `line` stays unset, so every use of it is checked.
    if (const auto main = engine::Camera::Main()) line = main->GetObject()->AddComponent<GLDrawLines>();
}

// Puts the touch, round and button positions back to the start. The rounds must be indexed before
// empty ones are skipped, because MaxTouch counts from that index.
void SimulateTouchInput::RegisterAim(std::shared_ptr<const Protobuf::ProMatch> pm, StartInput start, EndInput end,
                                     AimInput ing) {
    match = std::move(pm);
    InputStart = std::move(start);
    InputEnd = std::move(end);
    InputIng = std::move(ing);
    disMode = Dispatch::dis_none;
    _touchIdx = 0;
    _roundIdx = 0;
    _btnIndicator = 0;
    IndexRounds();
    SkipEmptyRounds();
}

void SimulateTouchInput::RegisterBtnCallBack(ProBtnEnum btn, std::function<void()> action) {
    BtnClickDic[btn] = std::move(action);
}

// Aim comes before buttons, so a cancel press acts on the state that this update's aim step has
// left.
void SimulateTouchInput::Update(float t) {
    if (!inited) return;
    pastTime = t - curTime;
    AimStep(pastTime);
    TrackStep(pastTime);
    ButtonStep(pastTime);
}

// Stores positions in `rec`, not the rounds themselves. For begin, round, touch, touch, round,
// touch the result is 1 and 4.
void SimulateTouchInput::IndexRounds() {
    rounds.clear();
    if (!match) return;
    for (std::size_t i = 0; i < match->rec.size(); ++i) {
        if (match->rec[i] && match->rec[i]->Op == Operator::OP_Round) rounds.push_back(static_cast<int>(i));
    }
}

// The step index belongs to the touch, so both change together.
void SimulateTouchInput::setCurTouch(const ProTouch* touch) {
    _curTouch = touch;
    touchmoveIdx = 0;
}

const Protobuf::ProRoundBegin* SimulateTouchInput::curRound() const {
    if (_roundIdx >= MaxRound()) return nullptr;
    return dynamic_cast<const Protobuf::ProRoundBegin*>(match->rec[rounds[_roundIdx]].get());
}

int SimulateTouchInput::MaxRound() const {
    return static_cast<int>(rounds.size());
}

// Counts the entries between this round and the next, or the end of `rec`. With rounds at 1 and 4
// in a list of 6, the first has 4 - 1 - 1 = 2 and the last 6 - 4 - 1 = 1.
int SimulateTouchInput::MaxTouch() const {
    if (_roundIdx >= MaxRound()) return 0;
    const int next = _roundIdx + 1 < MaxRound() ? rounds[_roundIdx + 1] : maxIdx();
    return next - rounds[_roundIdx] - 1;
}

int SimulateTouchInput::maxIdx() const {
    return match ? static_cast<int>(match->rec.size()) : 0;
}

int SimulateTouchInput::maxBtnCount() const {
    return match ? static_cast<int>(match->brec.size()) : 0;
}

bool SimulateTouchInput::hasJumpAttend() const {
    return match && std::ranges::any_of(
                        match->brec, [](const auto& press) { return press && press->b == ProBtnEnum::BTN_JUMPATTEND; });
}

const Protobuf::ProBtnRec* SimulateTouchInput::curBtn() const {
    return _btnIndicator < maxBtnCount() ? match->brec[_btnIndicator].get() : nullptr;
}

float SimulateTouchInput::curBtnTime() const {
    const Protobuf::ProBtnRec* press = curBtn();
    return press ? press->t : 0;
}

// Null means either that no touch is left or that the entry is of another type; AimStep tells the
// two apart by the round index. With rounds at 1 and 4, touch 0 of the second round is entry 4 + 1
// + 0 = 5.
const ProTouch* SimulateTouchInput::getCurrentTouch() const {
    if (_roundIdx >= MaxRound() || _touchIdx >= MaxTouch()) return nullptr;
    return dynamic_cast<const ProTouch*>(match->rec[rounds[_roundIdx] + 1 + _touchIdx].get());
}

engine::Vec3 SimulateTouchInput::getCurrentWind() const {
    const Protobuf::ProRoundBegin* round = curRound();
    return round ? ToVec3(round->w) : engine::kZero;
}

// No touch counts as one that begins later than any real time.
float SimulateTouchInput::nextTouchBeginTime(const ProTouch* touch) {
    return touch ? touch->begin.t : std::numeric_limits<float>::max();
}

float SimulateTouchInput::curFrameTime() const {
    if (!match || privot >= static_cast<int>(match->trec.size()) || !match->trec[privot]) return 0;
    return match->trec[privot]->t;
}

int SimulateTouchInput::curFrameCount() const {
    if (!match || privot >= static_cast<int>(match->trec.size()) || !match->trec[privot]) return 0;
    return static_cast<int>(match->trec[privot]->m.size());
}

// Outside the track this is the point (0, 0), which TrackStep relies on just after the last point.
ProVec2 SimulateTouchInput::curPoint() const {
    if (frameInditor < 0 || frameInditor >= curFrameCount()) return {};
    return match->trec[privot]->m[frameInditor];
}

// The position may equal the count here, because the point before it is still the last one of the
// track.
ProVec2 SimulateTouchInput::lastPoint() const {
    if (frameInditor <= 0 || frameInditor > curFrameCount()) return curPoint();
    return match->trec[privot]->m[frameInditor - 1];
}

// Goes from none to begin, move and end, and back to none. A touch with 3 aim steps begins in one
// update, moves in the next three and can end in the fifth at the earliest.
void SimulateTouchInput::AimStep(float P) {
    if (!match || ending) return;
    if (_roundIdx >= MaxRound()) return BeginEnd();
    // Cleared below when an end reports `Loosing`; while it is false, no further touch is started.
    if (!_roundEndAnim) return;
    switch (disMode) {
        case Dispatch::dis_none: {
            const ProTouch* touch = getCurrentTouch();
            if (!touch) {
                // An entry of a round that is no touch is passed over like a touch on the interface.
                if (_roundIdx < MaxRound()) NextTouch();
                return;
            }
            if (P < touch->begin.t) return;
            setCurTouch(touch);
            // A touch that began on a widget is no aiming, so it is passed over without any
            // callback.
            if (touch->begin.ti) {
                NextTouch();
                return;
            }
            disMode = Dispatch::dis_begin;
            if (InputStart) InputStart(ToVec3(touch->begin.pos));
            return;
        }
        case Dispatch::dis_begin:
        case Dispatch::dis_move:
            disMode = Dispatch::dis_move;
            if (static_cast<std::size_t>(touchmoveIdx) < AimSteps(*_curTouch)) {
                const std::size_t step = touchmoveIdx++;
                if (InputIng) InputIng(_curTouch->move.v1[step], _curTouch->move.v2[step]);
                // Set together with the last sample, so that the next update goes straight to the
                // check of the end time.
                if (static_cast<std::size_t>(touchmoveIdx) >= AimSteps(*_curTouch)) disMode = Dispatch::dis_end;
                return;
            }
            // A touch without aim steps may end in the update after its beginning.
            disMode = Dispatch::dis_end;
            [[fallthrough]];
        case Dispatch::dis_end:
            // All samples may be used up before the recorded end, so the release still waits until
            // that time has passed.
            if (P <= _curTouch->end.t) return;
            disMode = Dispatch::dis_none;
            if (InputEnd && InputEnd(ToVec3(_curTouch->end.pos)) == Util::MoveEndStatus::Loosing) {
                _roundEndAnim = false;
                if (line) line->clearPoint();
                if (lineCamera) lineCamera->ClearLine();
            }
            NextTouch();
            return;
    }
}

// A position of -1 means that the track has not begun. From its start time on, one point is added
// per update. A track of 2 points takes three updates: the two points, then (0, 0), after which
// the next track is awaited.
void SimulateTouchInput::TrackStep(float P) {
    if (!match) return;
    if (frameInditor == -1) {
        if (P < curFrameTime()) return;
        frameInditor = 0;
    }
    // Taken before the position moves on, so that the extra point is added before the track is
    // left.
    const bool beyond = frameInditor >= curFrameCount();
    const engine::Vec3 point = ToVec3(curPoint());
    if (line) line->addPoint(point);
    if (lineCamera) lineCamera->addPoint(point);
    ++frameInditor;
    if (beyond) {
        ++privot;
        frameInditor = -1;
    }
}

// Handles one press per update; a second one that is already due waits for the next.
void SimulateTouchInput::ButtonStep(float P) {
    const Protobuf::ProBtnRec* press = curBtn();
    if (!press || P < press->t) return;
    // A cancel gives up the current touch without calling `InputEnd`, and the playback moves on
    // before the registered action runs.
    if (press->b == ProBtnEnum::BTN_CANCEL) {
        disMode = Dispatch::dis_none;
        NextTouch();
    }
    if (const auto action = BtnClickDic.find(press->b); action != BtnClickDic.end() && action->second) {
        action->second();
    }
    // A press without a registered action is used up as well, so it does not hold back those after
    // it.
    ++_btnIndicator;
}

// Moves to the next touch, or to the first touch of the next round that has one. Running out of
// rounds starts the end at once.
void SimulateTouchInput::NextTouch() {
    if (_roundIdx >= MaxRound()) return;
    if (++_touchIdx >= MaxTouch()) {
        _touchIdx = 0;
        ++_roundIdx;
        SkipEmptyRounds();
    }
    if (_roundIdx >= MaxRound()) BeginEnd();
}

// A round without touches would never be left, since only passing a touch moves the playback on.
void SimulateTouchInput::SkipEmptyRounds() {
    while (_roundIdx < MaxRound() && MaxTouch() == 0) ++_roundIdx;
}

// Can be reached from both AimStep and NextTouch, so the flag makes sure that only one end routine
// is started. The playback must be owned by a shared_ptr; otherwise the weak pointer is empty and
// the routine ends without reporting.
void SimulateTouchInput::BeginEnd() {
    if (std::exchange(ending, true)) return;
    Util::MonoAsyncTask::Instance()->addCoroutine(EndRoutine(weak_from_this()));
}

}  // namespace QV::Record
