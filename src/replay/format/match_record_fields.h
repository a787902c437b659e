/*
 * Gives each record type its list of stored fields: a number, a name and the member that holds the
 * value. The numbers and names are the file format, so changing one changes how existing records
 * are read, while the C++ members can be renamed freely. Types derived from ProRecord do not list
 * `Op`, which their constructors set.
 */
#pragma once

#include "data/records/field.h"
#include "replay/format/match_record.h"

// The stored form of a match record.

template <>
inline constexpr EnumMembers kMembers<QV::Protobuf::Operator> = {
    "Operator", 0, {"OP_TOUCH", "OP_BTN", "OP_Match", "OP_Round"}};
// The names follow the order of the enumerators: BTN_PAUSE has the value 2 and is the third name.
// A new enumerator must go to the same place in both lists.
template <>
inline constexpr EnumMembers kMembers<QV::Protobuf::ProBtnEnum> = {
    "ProBtnEnum", 0, {"BTN_CANCEL", "BTN_HAND", "BTN_PAUSE", "BTN_JUMPATTEND"}};

template <>
inline constexpr auto kFields<QV::Protobuf::ProVec2> = std::tuple{
    Field{1, "x", &QV::Protobuf::ProVec2::x},
    Field{2, "y", &QV::Protobuf::ProVec2::y},
};

// Same numbers and names as ProVec2; only the member type differs, 16-bit integers instead of
// floats.
template <>
inline constexpr auto kFields<QV::Protobuf::ProVec2_Half> = std::tuple{
    Field{1, "x", &QV::Protobuf::ProVec2_Half::x},
    Field{2, "y", &QV::Protobuf::ProVec2_Half::y},
};

// `pos` is a nested record with the fields of ProVec2.
template <>
inline constexpr auto kFields<QV::Protobuf::ProTouchBegin> = std::tuple{
    Field{1, "t", &QV::Protobuf::ProTouchBegin::t},
    Field{2, "pos", &QV::Protobuf::ProTouchBegin::pos},
    Field{3, "ti", &QV::Protobuf::ProTouchBegin::ti},
};

template <>
inline constexpr auto kFields<QV::Protobuf::ProTouchEnd> = std::tuple{
    Field{1, "t", &QV::Protobuf::ProTouchEnd::t},
    Field{2, "pos", &QV::Protobuf::ProTouchEnd::pos},
};

// The sample pairs are stored as two separate lists, so nothing in the format makes them equally
// long. Whoever reads them has to stop at the shorter one.
template <>
inline constexpr auto kFields<QV::Protobuf::ProTouchMove> = std::tuple{
    Field{1, "frameInv", &QV::Protobuf::ProTouchMove::frameInv},
    Field{2, "v1", &QV::Protobuf::ProTouchMove::v1},
    Field{3, "v2", &QV::Protobuf::ProTouchMove::v2},
};

// Numbering starts at 2, as in the other records derived from ProRecord except ProTouch; number 1
// is not used here.
template <>
inline constexpr auto kFields<QV::Protobuf::ProMatchBegin> = std::tuple{
    Field{2, "aid", &QV::Protobuf::ProMatchBegin::aid}, Field{3, "bid", &QV::Protobuf::ProMatchBegin::bid},
    Field{4, "cid", &QV::Protobuf::ProMatchBegin::cid}, Field{5, "arid", &QV::Protobuf::ProMatchBegin::arid},
    Field{6, "fid", &QV::Protobuf::ProMatchBegin::fid},
};

template <>
inline constexpr auto kFields<QV::Protobuf::ProRoundBegin> = std::tuple{
    Field{2, "r", &QV::Protobuf::ProRoundBegin::r},
    Field{3, "w", &QV::Protobuf::ProRoundBegin::w},
    Field{4, "s", &QV::Protobuf::ProRoundBegin::s},
};

// Unlike its sibling records this one numbers its fields from 1, so the numbers cannot be shifted
// to match the others.
template <>
inline constexpr auto kFields<QV::Protobuf::ProTouch> = std::tuple{
    Field{1, "begin", &QV::Protobuf::ProTouch::begin},
    Field{2, "end", &QV::Protobuf::ProTouch::end},
    Field{3, "move", &QV::Protobuf::ProTouch::move},
};

// `t` is stored once for the whole track; the points have no times of their own.
template <>
inline constexpr auto kFields<QV::Protobuf::ProTMove> = std::tuple{
    Field{2, "t", &QV::Protobuf::ProTMove::t},
    Field{3, "m", &QV::Protobuf::ProTMove::m},
};

// Keeps the numbers of ProTMove, but the time and the points are 16-bit integers.
template <>
inline constexpr auto kFields<QV::Protobuf::ProTMove_Half> = std::tuple{
    Field{2, "t", &QV::Protobuf::ProTMove_Half::t},
    Field{3, "m", &QV::Protobuf::ProTMove_Half::m},
};

// `b` is an enum, whose names come from the `kMembers` entry for ProBtnEnum.
template <>
inline constexpr auto kFields<QV::Protobuf::ProBtnRec> = std::tuple{
    Field{2, "t", &QV::Protobuf::ProBtnRec::t},
    Field{3, "b", &QV::Protobuf::ProBtnRec::b},
};

// `rec` mixes record types behind a pointer to their base, so its elements have to be told apart
// by type when they are written and read.
template <>
inline constexpr auto kFields<QV::Protobuf::ProMatch> = std::tuple{
    Field{2, "rec", &QV::Protobuf::ProMatch::rec},
    Field{3, "trec", &QV::Protobuf::ProMatch::trec},
    Field{4, "brec", &QV::Protobuf::ProMatch::brec},
    Field{5, "fr", &QV::Protobuf::ProMatch::fr},
};

// The lists have the same numbers as in ProMatch, but `trec` holds the 16-bit tracks and there is
// no `fr`.
template <>
inline constexpr auto kFields<QV::Protobuf::ProMatch_HalfPrecision> = std::tuple{
    Field{2, "rec", &QV::Protobuf::ProMatch_HalfPrecision::rec},
    Field{3, "trec", &QV::Protobuf::ProMatch_HalfPrecision::trec},
    Field{4, "brec", &QV::Protobuf::ProMatch_HalfPrecision::brec},
};
