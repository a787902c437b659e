#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// A row of arrow icons beside a shot counter, each showing a ready or a spent arrow. Icons past the total are off.
/// The two operations read the current arrow differently: `Init` with 1 shows every icon ready, `showCurrentArrow`
/// with 1 shows one spent.
class ArrowCountInfo : public engine::Component {
public:
    static void Describe(engine::Schema<ArrowCountInfo>& schema);

    /// The number of icons; 0 without a list.
    int MaxArrowCount() const { return static_cast<int>(Arrows.size()); }
    void Init(int cur, int total);
    void showCurrentArrow(int cur);

private:
    std::vector<engine::Ref<engine::Image>> Arrows;
    std::shared_ptr<engine::Sprite> UnUsed, Used;
    int mTotal = 0;
};
