#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

class FightFloatingWordContrl;

/// The tip over the targets that one shotgun shot hit together: it pops up over their centre, rises away and then
/// waits, hidden, in its owner's free list for the next combo.
class ComboItem : public engine::Component {
public:
    static void Describe(engine::Schema<ComboItem>& schema);

    /// Shows the tip a unit above `hitPos` for its clip, then lets it rise; at its end it goes back to `floatContrl`.
    void PalyFloatAni(engine::Vec3 hitPos);

    /// The camera and canvas size that place the tip over its point.
    engine::Ref<engine::Camera> mCamera;
    float width = 1080, Height = 1920;
    engine::Ref<FightFloatingWordContrl> floatContrl;

private:
    engine::Routine Rise(engine::Vec3 point);

    engine::Ref<engine::ClipPlayer> ani;
    /// The part that moves.
    engine::Ref<engine::Transform> rect;
};

/// An energy item that only pops up a unit above a point and stays there for its clip. The energy that a combo earns
/// is flown by the floating-word controller instead.
class EnergonItem : public engine::Component {
public:
    static void Describe(engine::Schema<EnergonItem>& schema);

    void PalyFloatAni(engine::Vec3 hitPos);

    engine::Ref<engine::Camera> mCamera;
    float width = 1080, Height = 1920;

private:
    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::Transform> rect;
};
