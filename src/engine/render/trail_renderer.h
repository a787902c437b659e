#pragma once

#include <vector>

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// The way that its object has come in the last `seconds` of game time; the start is at the object.
/// Disabling forgets the way, so a pooled object draws no streak from where it last was.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    void LateUpdate() override;
    void OnDisable() override;

    /// Call it after a jump that should leave no trail.
    void Clear() { marks.clear(); }

protected:
    std::vector<Joint> Joints() const override;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    float seconds = 0.25f;

    /// The newest first.
    std::vector<Mark> marks;
};

}  // namespace engine
