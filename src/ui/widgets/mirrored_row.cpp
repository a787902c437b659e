/*
 * Turns a row into its mirror image by changing the layout of its direct children and then the
 * scale of the nodes in `turned`. Only Arabic triggers this on creation. Each step is its own
 * inverse, which is what lets Mirror switch back and forth; a step added here must keep that
 * property.
 */
#include "ui/widgets/mirrored_row.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"

namespace {

engine::Alignment Mirrored(engine::Alignment alignment) {
    using engine::Alignment;
    switch (alignment) {
        case Alignment::UpperLeft: return Alignment::UpperRight;
        case Alignment::UpperRight: return Alignment::UpperLeft;
        case Alignment::MiddleLeft: return Alignment::MiddleRight;
        case Alignment::MiddleRight: return Alignment::MiddleLeft;
        case Alignment::LowerLeft: return Alignment::LowerRight;
        case Alignment::LowerRight: return Alignment::LowerLeft;
        // Centred texts look the same from both sides and keep their alignment.
        default: return alignment;
    }
}

}  // namespace

void MirroredRow::Describe(engine::Schema<MirroredRow>& schema) {
    schema.Field("turned", &MirroredRow::turned);
}

void MirroredRow::OnCreate() {
    if (engine::Device::Language() == engine::SystemLanguage::Arabic) Mirror();
}

void MirroredRow::Mirror() {
    for (const auto& child : GetTransform()->Children()) {
        const auto rect = child.As<engine::RectTransform>();
        // Children without a rect transform have no anchors to mirror and are left alone.
        if (!rect) continue;
        const engine::Vec2 low = rect->AnchorMin(), high = rect->AnchorMax();
        // The two x anchors also swap places, so that the lower one stays the minimum: 0.1 to 0.3
        // becomes 0.7 to 0.9.
        rect->SetAnchors({1 - high.x, low.y}, {1 - low.x, high.y});
        // A node drawn mirrored turns about its pivot, which therefore stays where it was on the node.
        const bool turns = std::ranges::find(turned, child) != turned.end();
        if (!turns) rect->SetPivot({1 - rect->Pivot().x, rect->Pivot().y});
        const engine::Vec2 at = rect->AnchoredPosition();
        // The offset counts from the anchors, so it changes sign as they change sides: 20 to the
        // right of the left edge becomes 20 to the left of the right edge.
        rect->SetAnchoredPosition({-at.x, at.y});
        if (const auto text = child->GetComponent<engine::Text>()) text->SetAlignment(Mirrored(text->GetAlignment()));
    }
    // A loop of its own, because `turned` may also name nodes that are not direct children. Those
    // are only flipped, not moved.
    for (const auto& node : turned) {
        if (!node) continue;
        const engine::Vec3 scale = node->LocalScale();
        node->SetLocalScale({-scale.x, scale.y, scale.z});
    }
}
