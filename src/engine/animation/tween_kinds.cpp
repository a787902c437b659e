/*
 * Builds most kinds of tween as a function that runs when the wait is over, reads the starting
 * value and returns the setter for eased progress. Kinds that write a named property or field go
 * through Change; world positions, paths and turns work on the transform directly. Goals are fixed
 * when the tween is made and starting values when it starts, except in Value, which is given both.
 */
#include <algorithm>

#include "engine/animation/property.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// Exact at both ends, which `from + (to - from) * t` is not.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return t == 1 ? to : LerpUnclamped(from, to, t);
}

/// Unlike `Slerp` it follows an ease that overshoots.
Quat Turn(Quat from, Quat to, float t) {
    // The turn still to make, in the frame of `from`: `from * way` equals `to`.
    const Quat way = from.Inverse() * to;
    // A negative w describes the long way round; flipping the axis takes the short one.
    const Vec3 axis = Vec3{way.x, way.y, way.z} * (way.w < 0 ? -1.0f : 1.0f);
    // Without an axis there is no turn, and dividing by its length would give NaN.
    if (t == 1 || axis == kZero) return to;
    // For 90 degrees the axis length and w are both 0.707, so the angle is 2 * 45; progress 1.1
    // then turns 99 degrees.
    return from * Quat::AngleAxis(2 * std::atan2(axis.Length(), std::abs(way.w)) * kRadToDeg * t, axis / axis.Length());
}

Property OfNode(const TweenTarget& target, std::string_view name) {
    return target.object ? Property::Find(*target.object, name) : Property();
}

/// The first of the named fields on the target component, else on any component of its object.
Property FieldOf(const TweenTarget& target, std::initializer_list<std::string_view> names) {
    if (!target.object) return {};
    for (const std::string_view name : names) {
        if (const Property field = Property::Field(target.component.Get(), name)) return field;
    }
    // Names go first: an "alpha" on a later component beats a "color" on an earlier one.
    for (const std::string_view name : names) {
        for (const auto& component : target.object->ComponentList()) {
            if (const Property field = Property::Field(component.get(), name)) return field;
        }
    }
    return {};
}

}  // namespace

Vec3 BezierPath::At(float t) const {
    const float u = 1 - t;
    // The four weights sum to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
    return start * (u * u * u) + startControl * (3 * u * u * t) + endControl * (3 * u * t * t) + end * (t * t * t);
}

Tween Tween::Delay(float seconds, Call call) {
    // Without a begin function nothing is set, and the tween only counts down to its completion.
    return Start(Life{}, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tween::Delay(TweenTarget owner, float seconds, Call call) {
    return Start(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tween::Value(float from, float to, float seconds, Setter set) {
    return Start(Life{}, seconds, [=] { return [=](float t) { set(Mix(from, to, t)); }; });
}

Tween Tween::Value(TweenTarget owner, float from, float to, float seconds, Setter set) {
    return Start(owner, seconds, [=] { return [=](float t) { set(Mix(from, to, t)); }; });
}

Tween Tween::Change(const TweenTarget& target, const Property& property, const float* to, int first, int count,
                    float seconds) {
    if (!property) {
        // A missing target stays silent; only an object without such a property is reported.
        // Either way the empty handle counts as done.
        if (target.object) Log::Error("{} has nothing for this tween to change", target.object->Path());
        return {};
    }
    Channels goal{};
    // Copied now, because `to` points at the caller's temporaries or parameters, gone before the
    // tween starts.
    std::copy_n(to, count, goal.begin() + first);
    return Start(target, seconds, [=] {
        return [=, from = property ? property.Get() : goal](float t) {
            // A field may belong to another component than the tween's owner, so it can vanish
            // while the tween runs.
            if (!property) return;
            // Read afresh so that only the chosen channels change, which lets tweens of x and y
            // run side by side.
            Channels value = property.Get();
            for (int i = first; i < first + count; ++i) value[i] = Mix(from[i], goal[i], t);
            property.Set(value);
        };
    });
}

Tween Tween::Move(TweenTarget target, Vec3 worldPosition, float seconds) {
    return Start(target, seconds, [=] {
        const Ref<Transform> node = target.object->GetTransform();
        return [=, from = node->Position()](float t) { node->SetPosition(Mix(from, worldPosition, t)); };
    });
}

Tween Tween::MoveLocal(TweenTarget target, Vec3 position, float seconds) {
    return Change(target, OfNode(target, "position"), Channels{position.x, position.y, position.z}.data(), 0, 3,
                  seconds);
}

Tween Tween::MoveLocalX(TweenTarget target, float x, float seconds) {
    return Change(target, OfNode(target, "position"), &x, 0, 1, seconds);
}

Tween Tween::MoveLocalY(TweenTarget target, float y, float seconds) {
    return Change(target, OfNode(target, "position"), &y, 1, 1, seconds);
}

Tween Tween::MoveLocalZ(TweenTarget target, float z, float seconds) {
    return Change(target, OfNode(target, "position"), &z, 2, 1, seconds);
}

Tween Tween::MoveAnchored(TweenTarget target, Vec2 position, float seconds) {
    return Change(target, OfNode(target, "pos"), Channels{position.x, position.y}.data(), 0, 2, seconds);
}

Tween Tween::Follow(TweenTarget target, const BezierPath& path, float seconds, bool turn2D) {
    return Start(target, seconds, [=] {
        return [=, node = target.object->GetTransform()](float t) {
            constexpr float kGlance = 0.001f;
            node->SetPosition(path.At(t));
            if (!turn2D) return;
            // The direction comes from points 0.001 to either side; clamping leaves one side at
            // the ends, so the last heading runs from 0.999 to 1.
            const Vec3 heading = path.At(Clamp01(t + kGlance)) - path.At(Clamp01(t - kGlance));
            node->SetEuler({0, 0, std::atan2(heading.y, heading.x) * kRadToDeg});
        };
    });
}

Tween Tween::Scale(TweenTarget target, Vec3 scale, float seconds) {
    return Change(target, OfNode(target, "scale"), Channels{scale.x, scale.y, scale.z}.data(), 0, 3, seconds);
}

Tween Tween::ScaleX(TweenTarget target, float x, float seconds) {
    return Change(target, OfNode(target, "scale"), &x, 0, 1, seconds);
}

Tween Tween::Rotate(TweenTarget target, Vec3 worldDegrees, float seconds) {
    return Start(target, seconds, [=, to = Quat::Euler(worldDegrees)] {
        const Ref<Transform> node = target.object->GetTransform();
        return [=, from = node->Rotation()](float t) { node->SetRotation(Turn(from, to, t)); };
    });
}

Tween Tween::RotateLocal(TweenTarget target, Vec3 degrees, float seconds) {
    return Start(target, seconds, [=, to = Quat::Euler(degrees)] {
        const Ref<Transform> node = target.object->GetTransform();
        return [=, from = node->LocalRotation()](float t) { node->SetLocalRotation(Turn(from, to, t)); };
    });
}

Tween Tween::RotateAxis(const TweenTarget& target, float Vec3::*axis, float degrees, float seconds) {
    return Start(target, seconds, [=] {
        const Ref<Transform> node = target.object->GetTransform();
        Vec3 from = node->LocalEuler(), to = from;
        to.*axis = degrees;
        // From 350 to 10 the difference is 20, so the start becomes -10 and the turn is short. A
        // goal of 360 or more keeps the start, so 0 to 360 is a full spin.
        if (std::abs(degrees) < 360) from.*axis = degrees - DeltaAngle(from.*axis, degrees);
        return [=](float t) { node->SetLocalEuler(Mix(from, to, t)); };
    });
}

Tween Tween::RotateX(TweenTarget target, float degrees, float seconds) {
    return RotateAxis(target, &Vec3::x, degrees, seconds);
}

Tween Tween::RotateY(TweenTarget target, float degrees, float seconds) {
    return RotateAxis(target, &Vec3::y, degrees, seconds);
}

Tween Tween::RotateZ(TweenTarget target, float degrees, float seconds) {
    return RotateAxis(target, &Vec3::z, degrees, seconds);
}

Tween Tween::Color(TweenTarget target, engine::Color color, float seconds) {
    return Change(target, FieldOf(target, {"color"}), Channels{color.r, color.g, color.b, color.a}.data(), 0, 4,
                  seconds);
}

Tween Tween::Alpha(TweenTarget target, float alpha, float seconds) {
    const Property field = FieldOf(target, {"alpha", "color"});
    // Alpha is the last channel: index 0 of a one-channel field, index 3 of a four-channel colour.
    return Change(target, field, &alpha, field ? field.ChannelCount() - 1 : 0, 1, seconds);
}

}  // namespace engine
