/*
 * Records where the object has been as a list of ageing marks and turns them into the joints of a
 * ribbon. `LateUpdate` ages and drops marks before it adds one, and `Joints` cuts the tail to the
 * exact time without changing the list.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kMinStride = 0.02f;

}  // namespace

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Inherit<RibbonRenderer>().Field("seconds", &TrailRenderer::seconds);
}

void TrailRenderer::LateUpdate() {
    for (Mark& mark : marks) mark.age += Time::Delta();
    // One mark past the end stays, for the tail to shrink towards its neighbour.
    while (marks.size() > 1 && marks[marks.size() - 2].age >= seconds) marks.pop_back();

    const Vec3 here = GetTransform()->Position();
    if (marks.empty() || Distance(marks.front().position, here) >= kMinStride) {
        marks.insert(marks.begin(), {here});
    } else if (marks.size() == 1) {
        // A lone mark stays fresh while the object rests, so the trail starts at full length of
        // time when it moves off.
        marks.front().age = 0;
    }
}

void TrailRenderer::OnDisable() {
    Clear();
    RibbonRenderer::OnDisable();
}

std::vector<RibbonRenderer::Joint> TrailRenderer::Joints() const {
    std::vector<Joint> joints;
    for (const Mark& mark : marks) joints.push_back({mark.position, InverseLerp(0, seconds, mark.age)});
    if (marks.size() > 1) {
        const Mark& before = marks[marks.size() - 2];
        const Mark& last = marks.back();
        if (last.age > seconds) {
            // With `seconds` 0.25 and the last two marks aged 0.2 and 0.3, the tail lies halfway
            // between them, so it glides instead of jumping from mark to mark.
            joints.back().position = Lerp(before.position, last.position, InverseLerp(before.age, last.age, seconds));
        }
    }
    return joints;
}

}  // namespace engine
