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
