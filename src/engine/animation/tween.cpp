/*
 * Keeps the running tweens in one list and moves them forward once a step. Start appends to the
 * list, a handle holds only a weak pointer, and cancelling merely sets a flag; AdvanceAll drops
 * what is over after its walk. This lets callbacks start or cancel tweens while the list is being
 * walked. Time first uses up the wait, then onStart and begin run once, and from there the setter
 * runs in each step.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"

namespace engine {

struct RunningTween {
    // Slot 0 means no owner, so such a tween cannot end by its owner's death.
    bool Over() const { return ended || (owner.slot != 0 && !owner.Alive()); }
    void Advance();
    float ProgressAt(double legs, bool finished) const;

    Life owner;
    /// The object by which it is paused and cancelled.
    Ref<Object> object;
    std::int64_t madeIn = Time::Frame();

    float seconds = 0, wait = 0;
    Ease ease = Ease::Linear;
    int legCount = 1;
    bool pingPong = false, realTime = false;
    std::function<Tween::Setter()> begin;
    Tween::Setter apply;
    Tween::Call onStart, onUpdate, onComplete;

    double elapsed = 0;
    bool started = false, paused = false, ended = false;
};

namespace {

std::vector<std::shared_ptr<RunningTween>> tweens;

void SetOfObject(const Ref<Object>& object, bool RunningTween::*flag, bool value) {
    // An empty object would otherwise match the tweens that have none.
    if (!object) return;
    for (const auto& tween : tweens) {
        if (tween->object == object) (*tween).*flag = value;
    }
}

void SetOfAll(bool RunningTween::*flag, bool value) {
    for (const auto& tween : tweens) (*tween).*flag = value;
}

}  // namespace

void RunningTween::Advance() {
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    const double time = elapsed - wait;
    if (time < -Time::kTolerance) return;

    // Any callback may cancel this tween or destroy its target.
    if (!std::exchange(started, true)) {
        if (onStart) onStart();
        if (Over()) return;
        // Comes after `onStart`, so a value changed there is what `begin` reads as the start.
        if (begin) apply = begin();
    }

    // Three legs of 0.5 seconds end at 1.5. A negative count never finishes; with any other, zero
    // seconds finish in the first step.
    const bool finished = legCount >= 0 && time + Time::kTolerance >= static_cast<double>(seconds) * legCount;
    if (apply) apply(ProgressAt(seconds > 0 ? std::max(time, 0.0) / seconds : 0, finished));
    if (onUpdate && !Over()) onUpdate();
    if (!finished || Over()) return;

    // Set before the call, so that `Done` is already true inside `onComplete`.
    ended = true;
    if (onComplete) onComplete();
}

float RunningTween::ProgressAt(double legs, bool finished) const {
    // The ease is left out at the end, so the last value is exact; there and back ends at the
    // start.
    if (finished) return pingPong ? 0 : 1;
    const double phase = std::fmod(legs, pingPong ? 2 : 1);
    // Leg 1.25 there and back is a quarter into the return, so 2 - 1.25 gives 0.75.
    return Eased(ease, static_cast<float>(phase > 1 ? 2 - phase : phase));
}

Tween Tween::Start(Life owner, float seconds, Begin begin) {
    const auto tween = tweens.emplace_back(std::make_shared<RunningTween>());
    tween->owner = owner;
    tween->seconds = seconds > 0 ? seconds : 0;
    tween->begin = std::move(begin);

    Tween handle;
    handle.running = tween;
    return handle;
}

Tween Tween::Start(const TweenTarget& target, float seconds, Begin begin) {
    if (!target.object) return {};
    // A component's tween ends with the component, even if its object lives on.
    const Life owner = target.component ? target.component.Lifetime() : target.object.Lifetime();
    const Tween handle = Start(owner, seconds, std::move(begin));
    // The call above has just appended this tween, so it is the last.
    tweens.back()->object = target.object;
    return handle;
}

template <class Edit>
Tween Tween::With(Edit edit) const {
    if (const auto tween = running.lock(); tween && !tween->Over()) edit(*tween);
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    return With([&](RunningTween& tween) { tween.ease = ease; });
}

Tween Tween::After(float seconds) const {
    return With([&](RunningTween& tween) { tween.wait = seconds > 0 ? seconds : 0; });
}

Tween Tween::RealTime() const {
    return With([](RunningTween& tween) { tween.realTime = true; });
}

Tween Tween::Loop(int times) const {
    return With([&](RunningTween& tween) { tween.legCount = times; });
}

Tween Tween::PingPong(int times) const {
    return With([&](RunningTween& tween) {
        // Forever, -1, becomes -2 and still counts as endless.
        tween.legCount = 2 * times;
        tween.pingPong = true;
    });
}

Tween Tween::OnStart(Call call) const {
    return With([&](RunningTween& tween) { tween.onStart = std::move(call); });
}

Tween Tween::OnUpdate(Call call) const {
    return With([&](RunningTween& tween) { tween.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(Call call) const {
    return With([&](RunningTween& tween) { tween.onComplete = std::move(call); });
}

bool Tween::Done() const {
    const auto tween = running.lock();
    return !tween || tween->Over();
}

void Tween::Cancel() const {
    With([](RunningTween& tween) { tween.ended = true; });
}

void Tween::Pause() const {
    With([](RunningTween& tween) { tween.paused = true; });
}

void Tween::Resume() const {
    With([](RunningTween& tween) { tween.paused = false; });
}

void Tween::Cancel(TweenTarget target) {
    SetOfObject(target.object, &RunningTween::ended, true);
}

void Tween::Pause(TweenTarget target) {
    SetOfObject(target.object, &RunningTween::paused, true);
}

void Tween::Resume(TweenTarget target) {
    SetOfObject(target.object, &RunningTween::paused, false);
}

void Tween::CancelAll() {
    SetOfAll(&RunningTween::ended, true);
}

void Tween::PauseAll() {
    SetOfAll(&RunningTween::paused, true);
}

void Tween::ResumeAll() {
    SetOfAll(&RunningTween::paused, false);
}

void Tween::AdvanceAll() {
    // Callbacks append to the list, so it is walked by index.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // An append may move the pointers, but not the tween they own, so this reference holds.
        // Appended tweens lie beyond `count`.
        RunningTween& tween = *tweens[i];
        if (tween.Over() || tween.paused || tween.madeIn == Time::Frame()) continue;
        // A tween whose step fails is ended, so that it does not fail again in the next.
        if (!Guarded(tween.object.Get(), [&] { tween.Advance(); })) tween.ended = true;
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->Over(); });
}

}  // namespace engine
