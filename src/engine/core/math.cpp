/*
 * Wraps numbers and angles, and builds, blends and takes apart rotations and affine maps. Lengths
 * of at most 1e-6 count as zero, so normalising gives a zero vector or the identity rotation
 * instead of dividing by almost nothing. Most builders of rotations lean on this: they assemble an
 * unscaled quaternion and let the last normalising scale it. In a product of rotations the
 * right-hand one applies first.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-6f;

float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// `v` must have unit length. Near the vertical its cross product with up would vanish, so right
// takes over there.
Vec3 AnyPerpendicular(Vec3 v) {
    return Cross(std::abs(v.y) < 0.9f ? kUp : kRight, v).Normalized();
}

/// Rounding noise just below zero reads as 0, not as 359.99999.
float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * kRadToDeg);
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

// The axes must be perpendicular unit vectors. Each branch yields the same rotation times a
// different factor; the tests pick a factor well away from 0, so that normalising does not magnify
// rounding errors.
Quat FromAxes(Vec3 x, Vec3 y, Vec3 z) {
    const float trace = x.x + y.y + z.z;
    if (trace > 0) return Quat{y.z - z.y, z.x - x.z, x.y - y.x, 1 + trace}.Normalized();
    if (x.x >= y.y && x.x >= z.z) return Quat{1 + x.x - y.y - z.z, x.y + y.x, x.z + z.x, y.z - z.y}.Normalized();
    if (y.y > z.z) return Quat{x.y + y.x, 1 + y.y - x.x - z.z, y.z + z.y, z.x - x.z}.Normalized();
    return Quat{x.z + z.x, y.z + z.y, 1 + z.z - x.x - y.y, x.y - y.x}.Normalized();
}

}  // namespace

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 becomes 360 as a float, and reads
    // as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // For value 4 and length 3, Repeat(4, 6) is 4, and 3 - |4 - 3| gives 2, on the way back.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : Vec2{};
}

Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : kZero;
}

float Angle(Vec3 a, Vec3 b) {
    // Both arguments carry the same factor, so the vectors need not be normalised. Near 0 and 180
    // this keeps the precision that an arc cosine loses.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * kRadToDeg;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // A negative step moves away from `to`; the test for 0 then keeps the division defined.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat Quat::Euler(Vec3 degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float half = degrees * kDegToRad / 2;
    const Vec3 v = axis.Normalized() * std::sin(half);
    return Quat{v.x, v.y, v.z, std::cos(half)}.Normalized();
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = forward.Normalized();
    if (z == kZero) return {};
    const Vec3 x = Cross(up, z).Normalized();
    // With `up` along the line of sight there is no sideways axis, so the plain turn from +z is
    // used. Otherwise `up` is only a hint: the true one is recomputed as Cross(z, x).
    return x == kZero ? FromTo(kForward, z) : FromAxes(x, Cross(z, x), z);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Dot(from, to);
    // For opposite directions the axis and 1 + cosine both go to 0, and any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    const Vec3 axis = Cross(from, to);
    // The sine is 2 sin(h) cos(h) and 1 + cosine is 2 cos(h) cos(h) for half the angle h, so
    // normalising leaves (sin h, cos h) without trigonometry.
    return Quat{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * kRight, up = *this * kUp, forward = *this * kForward;
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, turn and roll are the same thing: all of it is called turn.
    if (level < 1e-4) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    // right.y and up.y share the factor `level`, which cancels in the arc tangent. It is near 0 in
    // the case above, hence the separate branch.
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > kTinyLength ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

Quat Slerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    const float cosine = Dot(from, to);
    float a = 1 - t, b = t;
    // For nearly equal rotations the sines are close to 0, so the linear weights stay. The missing
    // division by sin(angle) is made up by normalising.
    if (std::abs(cosine) < 0.9995f) {
        const float angle = std::acos(std::abs(cosine));
        a = std::sin(a * angle);
        b = std::sin(b * angle);
    }
    // q and -q are the same rotation; flipping the sign takes the shorter arc.
    if (cosine < 0) b = -b;
    return Quat{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b}
        .Normalized();
}

float Angle(Quat a, Quat b) {
    // Rounding can push the product above 1, where acos gives NaN.
    return 2 * std::acos(std::min(std::abs(Dot(a, b)), 1.0f)) * kRadToDeg;
}

// Scales first, then rotates, then moves. `q` must have unit length, or the axes come out
// distorted.
Affine Affine::From(Vec3 position, Quat q, Vec3 scale) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {Vec3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * scale.x,
            Vec3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * scale.y,
            Vec3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * scale.z, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    const bool flat = std::abs(determinant) < 1e-30f;
    const auto row = [&](Vec3 axis, Vec3 second, Vec3 third) {
        if (!flat) return Cross(second, third) / determinant;
        // Exact for perpendicular axes: a scale of (2, 0, 1) gives back 0.5, 0 and 1.
        return axis.SqrLength() > 1e-30f ? axis / axis.SqrLength() : kZero;
    };
    const Vec3 a = row(x, y, z), b = row(y, z, x), c = row(z, x, y);
    Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, kZero};
    // Vector ignores the origin, so this finds the offset that sends the old origin to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine
