#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/move_end_status.h"

namespace QV::Record {
class SimulateTouchInput;
}

namespace QV::Util {

/// Turns the oldest touch into the start, the steps and the end of a drag. The gate and the handlers are shared by all
/// instances and outlive a battle.
class DragProcessor : public engine::Component {
public:
    /// Forgets every handler and closes the gate.
    static void ClearAll();

    /// Begins a drag at once, with the finger where it is.
    void StartDragging();

    void Update() override;

    /// The gate. Closing it freezes a drag; a finger lifted meanwhile ends the drag once it opens again.
    static inline bool IsActivated = false;
    /// A recorded match is playing: no touch counts.
    static inline bool IsWatchMode = false;
    /// The playback of that match, while one runs.
    static inline std::shared_ptr<Record::SimulateTouchInput> SimuInput;
    /// For shotguns: a closed gate holds back only the end of a drag.
    static inline bool allowMoveInShoot = false;
    /// Zero outside a drag.
    static inline engine::Vec3 DragStartPos;

    static inline engine::Event<engine::Vec3> OnDragStart;
    static inline engine::Event<engine::Vec3> OnDragging;
    static inline engine::Event<engine::Vec3> OnDragEnd;

private:
    engine::Vec3 last_pos;
    bool is_dragging = false;
};

}  // namespace QV::Util
