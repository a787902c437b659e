#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "replay/format/match_record.h"

// The samplers that turn one aiming touch into its record.
namespace QV::Record {

enum class Operator { OP_TOUCH_BEGIN, OP_TOUCH_MOVE, OP_TOUCH_END, OP_BTN_CANCEL, OP_BTN_SWITCHHAND, OP_BTN_QUIT };
enum class TouchStatus : std::uint8_t { None, TouchBegin, TouchMove, TouchEnd };
enum class MatchStatus : std::uint8_t { Match_Start_Record, Match_Flush_Record };

template <class T>
class IExporter {
public:
    virtual ~IExporter() = default;
    virtual void sample(float normalizedTime, engine::Vec3 pos) = 0;
    virtual T toProto() const = 0;
};

struct BaseExporter {
    Operator Op = Operator::OP_TOUCH_BEGIN;
};

/// Keeps one time and place.
struct TouchBaseExporter : BaseExporter {
    void Take(float t, engine::Vec3 pos) {
        NormalizedTime = t;
        TouchPos = pos;
    }

    float NormalizedTime = 0;
    engine::Vec3 TouchPos;
};

class TouchBegin_Exporter : public TouchBaseExporter, public IExporter<Protobuf::ProTouchBegin> {
public:
    TouchBegin_Exporter() { Op = Operator::OP_TOUCH_BEGIN; }

    void sample(float t, engine::Vec3 pos) override { Take(t, pos); }
    Protobuf::ProTouchBegin toProto() const override;

    bool TouchUI = false;
};

class TouchEnd_Exporter : public TouchBaseExporter, public IExporter<Protobuf::ProTouchEnd> {
public:
    TouchEnd_Exporter() { Op = Operator::OP_TOUCH_END; }

    void sample(float t, engine::Vec3 pos) override { Take(t, pos); }
    Protobuf::ProTouchEnd toProto() const override;
};

/// Keeps every aim step and every point of the screen track that it is handed; playback gives one back a step.
class TouchMove_Exporter : public BaseExporter, public IExporter<Protobuf::ProTouchMove> {
public:
    /// What the record states as its sampling interval.
    static constexpr int FrameInverval = 10;

    TouchMove_Exporter() { Op = Operator::OP_TOUCH_MOVE; }

    /// A point of the screen track; the time is not kept.
    void sample(float t, engine::Vec3 pos) override;
    /// An aim step: the two values that the aim input was handed.
    void sample2(engine::Vec2 r, engine::Vec2 pr);
    Protobuf::ProTouchMove toProto() const override;

    const std::vector<Protobuf::ProVec2>& ScreenMove() const { return screenMove; }
    void Clear();

private:
    std::vector<Protobuf::ProVec2> moveR;
    std::vector<Protobuf::ProVec2> movePR;
    std::vector<Protobuf::ProVec2> screenMove;
};

struct Vec3Extend {
    static Protobuf::ProVec2 toProVec2(engine::Vec3 v) { return {v.x, v.y}; }
    static Protobuf::ProVec2 toProVec2(engine::Vec2 v) { return {v.x, v.y}; }
    static engine::Vec3 toProVec3(engine::Vec3 v) { return v; }
    static engine::Vec3 toEngineVec3(Protobuf::ProVec2 p) { return {p.x, p.y, 0}; }
    static engine::Vec3 toEngineVec3(engine::Vec3 v) { return {v.x, v.y, 0}; }
};

}  // namespace QV::Record
