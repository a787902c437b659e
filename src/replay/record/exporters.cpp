/*
 * Turns the sampled parts of a touch into their record form, keeping x and y of each position and
 * growing both aim lists together, so that one index names the same step in both.
 */
#include "replay/record/exporters.h"

namespace QV::Record {

Protobuf::ProTouchBegin TouchBegin_Exporter::toProto() const {
    return {NormalizedTime, Vec3Extend::toProVec2(TouchPos), TouchUI};
}

Protobuf::ProTouchEnd TouchEnd_Exporter::toProto() const {
    return {NormalizedTime, Vec3Extend::toProVec2(TouchPos)};
}

void TouchMove_Exporter::sample(float, engine::Vec3 pos) {
    screenMove.push_back(Vec3Extend::toProVec2(pos));
}

void TouchMove_Exporter::sample2(engine::Vec2 r, engine::Vec2 pr) {
    moveR.push_back(Vec3Extend::toProVec2(r));
    movePR.push_back(Vec3Extend::toProVec2(pr));
}

// The screen track is left out; it is read through ScreenMove.
Protobuf::ProTouchMove TouchMove_Exporter::toProto() const {
    return {FrameInverval, moveR, movePR};
}

void TouchMove_Exporter::Clear() {
    moveR.clear();
    movePR.clear();
    screenMove.clear();
}

}  // namespace QV::Record
