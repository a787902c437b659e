#pragma once

/// The bits of a target row's `Attrib`. Some rules compare the whole value instead of testing a bit.
enum class TargetAttribs {
    ExistAlways = 0,
    ExistByRound = 1,
    DeadNextRound = 2,
    IsPenetrative = 4,
    RebornNextRound = 8,
    Limit_Distance_1 = 16,
    Limit_Distance_2 = 32,
    Limit_Distance_3 = 48,
    ShowRandomOne = 64,
    AutoPlay = 128,
};

/// What becomes of the row that a target row's `ReID` names. Other values do nothing.
enum class DieRule {
    None = 0,
    /// It is built with this one and parked.
    Chained = 1,
    /// Likewise, and it takes over at the first activation after this one's death.
    HandsOver = 2,
    /// It is built only then, in this one's place.
    Replaced = 4,
};

enum class TargetObjAniState { idle, reaction, hit, death, wait };

enum class TargetEffStatus { Active, Hit, HitBase, Death };

namespace TargetAttriExt {

/// True when every bit of `test` is set in `flag`; so always for 0.
constexpr bool check(int flag, int test) {
    return (test & ~flag) == 0;
}
constexpr bool check(int flag, TargetAttribs test) {
    return check(flag, static_cast<int>(test));
}

}  // namespace TargetAttriExt
