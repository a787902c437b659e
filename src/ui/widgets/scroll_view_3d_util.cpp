/*
 * Moves a strip of pages by shifting its content sideways. Arrows and swipes end in Slide, which
 * changes CurIndex at once, clears canMove and starts a tween; Arrive then reports the page and
 * sets canMove again. Swipes are judged from the pointer events: the first gives the direction,
 * the largest single step the strength, and the release decides.
 */
#include "ui/widgets/scroll_view_3d_util.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"

namespace {

constexpr float kArrowSeconds = 0.25f;
constexpr float kSwipeSeconds = 0.5f;

}  // namespace

void ScrollView3DUtil::Describe(engine::Schema<ScrollView3DUtil>& schema) {
    schema.Field("SingleItemWidth", &ScrollView3DUtil::SingleItemWidth)
        .Field("transContent", &ScrollView3DUtil::transContent)
        .Field("DragMinValue", &ScrollView3DUtil::DragMinValue);
}

void ScrollView3DUtil::SetIndex(int index) {
    if (index < 0 || index > MaxIndex) return;

    OnClickToChange();
    CurIndex = index;
    transContent->SetLocalPosition(transContent->LocalPosition() - engine::kRight * (SingleItemWidth * index));
    Arrive();
}

void ScrollView3DUtil::MoveLeft() {
    if (CurIndex > 0 && canMove) MoveByArrow(-1);
}

void ScrollView3DUtil::MoveRight() {
    if (CurIndex < MaxIndex && canMove) MoveByArrow(1);
}

void ScrollView3DUtil::MoveByArrow(int pages) {
    OnClickToChange();
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::SE_CHANGEWEAPON);
    OnClickToJump(CurIndex + pages);
}

void ScrollView3DUtil::OnClickToJump(int index) {
    // Just the side on which the index lies matters: from page 1, a jump to 4 goes to page 2.
    if (index != CurIndex) Slide(index < CurIndex ? -1 : 1, kArrowSeconds);
}

void ScrollView3DUtil::MoveToNext() {
    if (direction == MoveDirection::Right && CurIndex > 0) {
        Slide(-1, kSwipeSeconds);
    } else if (direction == MoveDirection::Left && CurIndex < MaxIndex) {
        Slide(1, kSwipeSeconds);
    }
}

void ScrollView3DUtil::Slide(int pages, float seconds) {
    CurIndex += pages;
    canMove = false;
    // The target is reckoned from the present position, so a slide must start from rest. With
    // pages 400 wide, a strip at -800 goes to -1200 for the next page.
    const float x = transContent->LocalPosition().x - SingleItemWidth * pages;
    engine::Tween::MoveLocalX(transContent, x, seconds).OnComplete([self = engine::Ref<ScrollView3DUtil>(this)] {
        // The strip may be gone before the tween ends.
        if (self) self->Arrive();
    });
}

void ScrollView3DUtil::Arrive() {
    OnPageChange(CurIndex);
    canMove = true;
}

void ScrollView3DUtil::OnBeginDrag(const engine::PointerEvent& event) {
    const float moved = event.delta.x;
    // Set once per drag, so a finger that turns back later still counts for its first way.
    direction = moved > 0 ? MoveDirection::Right : moved < 0 ? MoveDirection::Left : MoveDirection::None;
    OnDrag(event);
}

void ScrollView3DUtil::OnDrag(const engine::PointerEvent& event) {
    maxDeltaX = std::max(maxDeltaX, std::abs(event.delta.x));
}

void ScrollView3DUtil::OnEndDrag(const engine::PointerEvent& event) {
    OnDrag(event);
    // With a minimum of 5, steps of 2, 7 and 3 pass, while a long drag in steps of 4 does not.
    if (maxDeltaX > DragMinValue && canMove) MoveToNext();
    maxDeltaX = 0;
}
