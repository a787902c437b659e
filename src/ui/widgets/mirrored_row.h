#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A row of a figure (an icon, a word, a figure, a bar) that a right-to-left reader reads from the right. In such a
/// language it stands its children in mirror image when it is created: what stood at the left edge stands at the
/// right, texts align to the other side, and each node of `turned` is drawn mirrored, so that a bar of segments
/// fills from the right. In other languages it changes nothing.
class MirroredRow : public engine::Component {
public:
    static void Describe(engine::Schema<MirroredRow>& schema);

    void OnCreate() override;

    /// Mirrors at once, whatever the language; a second call puts the row back.
    void Mirror();

private:
    std::vector<engine::Ref<engine::Transform>> turned;
};
