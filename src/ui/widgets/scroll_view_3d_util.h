#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

/// A strip of equally wide pages, as a rule of 3D models, that moves one page at a time. It takes the swipes that begin
/// on a graphic on or below its node. Arrows and swipes are ignored while it moves.
class ScrollView3DUtil : public engine::Component,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
public:
    /// The way the finger went.
    enum class MoveDirection { None, Left, Right };

    static void Describe(engine::Schema<ScrollView3DUtil>& schema);

    void SetMaxIndex(int count) { MaxIndex = count - 1; }
    /// Shows a page at once. The strip must stand at page 0; an index outside the pages is ignored.
    void SetIndex(int index);
    int CurrentIndex() const { return CurIndex; }

    void MoveLeft();
    void MoveRight();
    /// One page towards `index`, however far that is.
    void OnClickToJump(int index);
    /// One page, the way of the last swipe.
    void MoveToNext();

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    /// In the strip's local units.
    float SingleItemWidth = 0;
    /// With the new page, when a move has ended.
    engine::Event<int> OnPageChange;
    /// Before a move by an arrow or by `SetIndex`, but not before a swipe's.
    engine::Event<> OnClickToChange;

private:
    void MoveByArrow(int pages);
    void Slide(int pages, float seconds);
    void Arrive();

    engine::Ref<engine::Transform> transContent;
    /// A swipe must move further than this within one step.
    float DragMinValue = 5;

    MoveDirection direction = MoveDirection::None;
    int CurIndex = 0, MaxIndex = 0;
    bool canMove = true;
    float maxDeltaX = 0;
};
