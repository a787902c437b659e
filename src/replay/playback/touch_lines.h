#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class LineRenderer;
class Material;
}  // namespace engine

namespace QV::Record {

/// Draws the track of a played-back touch over the battle: its own camera, far below the field, sees nothing but the
/// line, which grows point by point from blue to red.
class TouchLineCamera : public engine::Component {
public:
    /// The layer of the lines, which only this camera draws.
    static constexpr std::string_view kLayer = "TouchLine";

    void OnCreate() override;
    void Start() override;

    /// A screen position; the zero point adds nothing, but may still begin a new line.
    void addPoint(engine::Vec3 p);
    /// Replaces the line by a new, empty one.
    void addNewLine();
    /// A second later, the next point begins a new line.
    void ClearLine();

    int PointCount() const { return i; }

private:
    bool NeedNewLine = true;
    engine::Ref<engine::Camera> lineCamera;
    engine::Ref<engine::LineRenderer> line;
    int i = 0;
};

/// Collects the screen points of a track on the main camera's near plane, and draws them as red segments.
class GLDrawLines : public engine::Component {
public:
    void OnCreate() override;

    /// Points within 0.01 of the origin, or without a main camera, are left out.
    void addPoint(engine::Vec3 p);
    /// Three seconds later both lists are emptied.
    void clearPoint();
    /// Draws consecutive points joined, when there are two or more.
    void DrawConnectingLines(const std::vector<engine::Vec3>& list);

    const std::vector<engine::Vec3>& Points() const { return points; }

private:
    std::shared_ptr<engine::Material> lineMat;
    std::vector<engine::Vec3> points;
    std::vector<engine::Vec3> gizmosPoints;
    engine::Ref<engine::LineRenderer> segments;
};

}  // namespace QV::Record
