#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Confines the drawing and the touches of all below it to its node's upright rectangle on the screen.
class Mask : public Widget {
private:
    void Affect(WidgetState& state) const override;
};

}  // namespace engine
