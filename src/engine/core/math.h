#pragma once

#include <cmath>
#include <limits>

// Space is left-handed: x right, y up, +z forward. Angles are degrees.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike std::clamp it is defined for low > high: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// The sum, held at the largest or smallest int rather than wrapping: for counters that stored values feed.
constexpr int SaturatingAdd(int value, int more) {
    int sum = 0;
    if (!__builtin_add_overflow(value, more, &sum)) return sum;
    return more > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// For numbers, vectors and colours; `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// To the nearest integer, ties to even.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
/// Wraps into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);

struct Vec2 {
    float x = 0, y = 0;

    float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// The zero vector stays zero.
    Vec2 Normalized() const;
    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vec2 operator*(float s, Vec2 a) {
    return a * s;
}
constexpr Vec2 operator/(Vec2 a, float s) {
    return {a.x / s, a.y / s};
}
constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
    return a = a + b;
}
constexpr Vec2& operator-=(Vec2& a, Vec2 b) {
    return a = a - b;
}
constexpr Vec2& operator*=(Vec2& a, float s) {
    return a = a * s;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// The zero vector stays zero.
    Vec3 Normalized() const;
    constexpr Vec2 XY() const { return {x, y}; }
    bool operator==(const Vec3&) const = default;
};

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr Vec3 WithZ(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}
constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vec3 operator*(float s, Vec3 a) {
    return a * s;
}
constexpr Vec3 operator/(Vec3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
constexpr Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
constexpr Vec3& operator-=(Vec3& a, Vec3 b) {
    return a = a - b;
}
constexpr Vec3& operator*=(Vec3& a, float s) {
    return a = a * s;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
/// The angle between two directions, 0 to 180.
float Angle(Vec3 a, Vec3 b);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Rolls about z, then pitches about x (positive looks down), then turns about y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Turns +z to `forward`; no rotation for the zero vector.
    static Quat LookRotation(Vec3 forward, Vec3 up = kUp);
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each angle in [0, 360).
    Vec3 EulerAngles() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    bool operator==(const Quat&) const = default;
};

constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 axis{q.x, q.y, q.z};
    const Vec3 twice = Cross(axis, v) * 2;
    return v + twice * q.w + Cross(axis, twice);
}
/// Along the shorter arc; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);

/// An affine map, given by the images of the three axes and of the origin.
struct Affine {
    Vec3 x = kRight, y = kUp, z = kForward, origin;

    static Affine From(Vec3 position, Quat rotation, Vec3 scale);

    constexpr Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
    /// Negative for a mirroring map.
    constexpr float Determinant() const { return Dot(x, Cross(y, z)); }
    /// A map with a scale of 0 has no inverse; what it flattened comes back as 0.
    Affine Inverse() const;
    bool operator==(const Affine&) const = default;
};

/// `b` first, then `a`.
constexpr Affine operator*(const Affine& a, const Affine& b) {
    return {a.Vector(b.x), a.Vector(b.y), a.Vector(b.z), a.Point(b.origin)};
}

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

/// (x, y) is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color operator*(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

}  // namespace engine
