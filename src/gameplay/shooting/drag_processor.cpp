/*
 * Polls the touch on each update and steps between two states, idle and dragging, firing the
 * shared events on the way.
 */
#include "gameplay/shooting/drag_processor.h"

#include "gameplay/shooting/input_helper.h"

namespace QV::Util {

void DragProcessor::ClearAll() {
    OnDragStart.Clear();
    OnDragging.Clear();
    OnDragEnd.Clear();
    IsActivated = false;
    allowMoveInShoot = false;
    DragStartPos = engine::kZero;
}

void DragProcessor::StartDragging() {
    is_dragging = true;
    DragStartPos = InputHelper::TouchPos();
    OnDragStart(DragStartPos);
}

void DragProcessor::Update() {
    if (IsWatchMode || !(IsActivated || allowMoveInShoot)) return;

    if (!is_dragging) {
        if (InputHelper::IsPressed()) StartDragging();
    } else if (InputHelper::IsPress()) {
        // Remembered because TouchPos gives zero once the finger is gone; the end of the drag
        // reports the last place where it was seen down.
        last_pos = InputHelper::TouchPos();
        OnDragging(last_pos);
    } else if (IsActivated) {
        OnDragEnd(last_pos);
        is_dragging = false;
        DragStartPos = engine::kZero;
    }
}

}  // namespace QV::Util
