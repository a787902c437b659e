#pragma once

#include <functional>

#include "gameplay/shooting/drag_processor.h"

namespace QV::Util {

/// The drag processor of the shooter, with one set of handlers that ends with the component.
class InputManager : public DragProcessor {
public:
    using Handler = std::function<void(engine::Vec3)>;
    using EndHandler = std::function<MoveEndStatus(engine::Vec3)>;

    /// Replaces the handlers, any of which may be empty, and opens the gate.
    void SetEvent(Handler inputStart, Handler inputIng, EndHandler inputEnd);
    /// Removes the handlers and closes the gate.
    void Clear();
    /// Lets a finger that is still down start the next drag.
    void ForceDragging() { StartDragging(); }
};

}  // namespace QV::Util
