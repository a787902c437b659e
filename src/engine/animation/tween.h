#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/scene/object.h"

namespace engine {

struct RunningTween;

/// What a tween acts on and belongs to: an object, or any of its components, by handle or pointer.
struct TweenTarget {
    TweenTarget(Ref<Object> object) : object(object) {}
    TweenTarget(Object* object) : object(object) {}
    template <std::derived_from<Component> T>
    TweenTarget(Ref<T> part) : object(part ? part->GetObject() : nullptr), component(part) {}
    template <std::derived_from<Component> T>
    TweenTarget(T* part) : TweenTarget(Ref<T>(part)) {}

    Ref<Object> object;
    Ref<Component> component;
};

/// A cubic curve that leaves `start` towards `startControl` and comes to `end` from `endControl`.
struct BezierPath {
    Vec3 At(float t) const;

    Vec3 start, startControl, endControl, end;
};

/// A change over time, and the handle to it. Each maker starts one; the options follow in the same statement:
///
///     Tween::Scale(icon, kOne, 0.3f).Ease(Ease::BackOut).After(0.1f).OnComplete([this] { Land(); });
///
/// A tween first advances in the step after it was made, and takes its starting value when its wait is over.
/// It is linear and counts game time unless told otherwise. It goes on while its target is inactive, and ends
/// without completing when the target is destroyed or was dead to begin with, so its callbacks may capture the
/// target. Of two tweens on one value the later wins. A routine can `co_await` it, and goes on however it ends.
/// An empty or stale handle counts as done, and everything asked of it does nothing.
class Tween {
public:
    using Call = std::function<void()>;
    using Setter = std::function<void(float)>;
    static constexpr int kForever = -1;

    Tween() = default;

    /// Calls after so many seconds, in the next step at the earliest.
    static Tween Delay(float seconds, Call call);
    static Tween Delay(TweenTarget owner, float seconds, Call call);
    static Tween Value(float from, float to, float seconds, Setter set);
    static Tween Value(TweenTarget owner, float from, float to, float seconds, Setter set);

    static Tween Move(TweenTarget target, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(TweenTarget target, Vec3 position, float seconds);
    static Tween MoveLocalX(TweenTarget target, float x, float seconds);
    static Tween MoveLocalY(TweenTarget target, float y, float seconds);
    static Tween MoveLocalZ(TweenTarget target, float z, float seconds);
    /// The target has a `RectTransform`.
    static Tween MoveAnchored(TweenTarget target, Vec2 position, float seconds);
    /// `path` is in world space. With `turn2D` the target rolls so that its x axis points along the path.
    static Tween Follow(TweenTarget target, const BezierPath& path, float seconds, bool turn2D = false);

    static Tween Scale(TweenTarget target, Vec3 scale, float seconds);
    static Tween ScaleX(TweenTarget target, float x, float seconds);

    /// To these Euler angles, the shortest way.
    static Tween Rotate(TweenTarget target, Vec3 worldDegrees, float seconds);
    static Tween RotateLocal(TweenTarget target, Vec3 degrees, float seconds);
    /// One local Euler angle, the shortest way; an angle of a full turn or more spins all the way there.
    static Tween RotateX(TweenTarget target, float degrees, float seconds);
    static Tween RotateY(TweenTarget target, float degrees, float seconds);
    static Tween RotateZ(TweenTarget target, float degrees, float seconds);

    /// The declared field "color" of the target component, or else of the first on its object that has one.
    static Tween Color(TweenTarget target, engine::Color color, float seconds);
    /// Likewise the field "alpha", or the alpha of "color".
    static Tween Alpha(TweenTarget target, float alpha, float seconds);

    Tween Ease(engine::Ease ease) const;
    /// Waits before it starts.
    Tween After(float seconds) const;
    /// Ignores the time scale.
    Tween RealTime() const;
    /// Runs so many times in all, each from the start.
    Tween Loop(int times = kForever) const;
    /// Runs there and back so many times.
    Tween PingPong(int times = kForever) const;
    Tween OnStart(Call call) const;
    /// After each step's change.
    Tween OnUpdate(Call call) const;
    Tween OnComplete(Call call) const;

    /// Completed or cancelled.
    bool Done() const;
    /// Leaves the value where it is and calls nothing.
    void Cancel() const;
    void Pause() const;
    void Resume() const;

    /// Every tween and delay of the target's object.
    static void Cancel(TweenTarget target);
    static void Pause(TweenTarget target);
    static void Resume(TweenTarget target);
    static void CancelAll();
    static void PauseAll();
    static void ResumeAll();

    /// For the loop: once a step, before the routines.
    static void AdvanceAll();

private:
    /// Run when the tween starts; gives the function that is then called with the eased progress.
    using Begin = std::function<Setter()>;

    static Tween Start(Life owner, float seconds, Begin begin);
    static Tween Start(const TweenTarget& target, float seconds, Begin begin);
    static Tween RotateAxis(const TweenTarget& target, float Vec3::*axis, float degrees, float seconds);
    static Tween Change(const TweenTarget& target, const class Property& property, const float* to, int first,
                        int count, float seconds);
    template <class Edit>
    Tween With(Edit edit) const;

    std::weak_ptr<RunningTween> running;
};

}  // namespace engine
