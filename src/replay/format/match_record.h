#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/pro_message.h"

// The input of one target-practice match. Times are seconds since the match began; positions are screen pixels.
namespace QV::Protobuf {

enum class Operator : std::uint8_t { OP_TOUCH, OP_BTN, OP_Match, OP_Round };
enum class ProBtnEnum : std::uint8_t { BTN_CANCEL, BTN_HAND, BTN_PAUSE, BTN_JUMPATTEND };

struct ProVec2 {
    float x = 0;
    float y = 0;
};

struct ProTouchBegin {
    float t = 0;
    ProVec2 pos;
    /// The touch began on a widget.
    bool ti = false;
};

struct ProTouchEnd {
    float t = 0;
    ProVec2 pos;
};

/// The aim samples of a touch: `v1[i]` and `v2[i]` belong together.
struct ProTouchMove {
    int frameInv = 0;
    std::vector<ProVec2> v1;
    std::vector<ProVec2> v2;
};

struct ProRecord : ProMessage {
    explicit ProRecord(Operator op = Operator::OP_TOUCH) : Op(op) {}

    Operator Op;
};

/// The ids of arm, bow, crosshair, arrow and level.
struct ProMatchBegin : ProRecord {
    ProMatchBegin() : ProRecord(Operator::OP_Match) {}

    int aid = 0;
    int bid = 0;
    int cid = 0;
    int arid = 0;
    int fid = 0;
};

/// A round's index, wind and final score.
struct ProRoundBegin : ProRecord {
    ProRoundBegin() : ProRecord(Operator::OP_Round) {}

    std::int16_t r = 0;
    ProVec2 w;
    std::int16_t s = 0;
};

/// One aiming touch.
struct ProTouch : ProRecord {
    ProTouchBegin begin;
    ProTouchEnd end;
    ProTouchMove move;
};

/// The way of one touch across the screen, and when it began.
struct ProTMove : ProRecord {
    float t = 0;
    std::vector<ProVec2> m;
};

/// A button press.
struct ProBtnRec : ProRecord {
    ProBtnRec() : ProRecord(Operator::OP_BTN) {}

    float t = 0;
    ProBtnEnum b = ProBtnEnum::BTN_CANCEL;
};

/// A record file holds exactly one of these.
struct ProMatch : ProRecord {
    ProMatch() : ProRecord(Operator::OP_Match) {}

    /// The match's begin, then its rounds and touches in order of time.
    std::vector<std::shared_ptr<ProRecord>> rec;
    std::vector<std::shared_ptr<ProTMove>> trec;
    std::vector<std::shared_ptr<ProBtnRec>> brec;
    /// The average frame rate; 0 if unknown.
    int fr = 0;
};

// The same with 16-bit screen tracks.

struct ProVec2_Half {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
};

struct ProTMove_Half : ProRecord {
    std::uint16_t t = 0;
    std::vector<ProVec2_Half> m;
};

struct ProMatch_HalfPrecision : ProRecord {
    ProMatch_HalfPrecision() : ProRecord(Operator::OP_Match) {}

    std::vector<std::shared_ptr<ProRecord>> rec;
    std::vector<std::shared_ptr<ProTMove_Half>> trec;
    std::vector<std::shared_ptr<ProBtnRec>> brec;
};

}  // namespace QV::Protobuf
