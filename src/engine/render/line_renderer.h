#pragma once

#include <vector>

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// A line through given points, which are in its object's space unless `worldSpace` is set.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> list) { points = std::move(list); }
    void AddPoint(Vec3 point) { points.push_back(point); }
    void SetWorldSpace(bool value) { worldSpace = value; }

protected:
    std::vector<Joint> Joints() const override;

private:
    std::vector<Vec3> points;
    bool worldSpace = false;
};

}  // namespace engine
