/*
 * Moves two opposite edges of its rectangle by fixed offsets when the safe area is lower than the
 * screen. The offsets replace the present ones along one axis, chosen by UIManager's orientation,
 * and the other axis is kept.
 */
#include "app/startup/full_screen_adapter.h"

#include "data/ui_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

void FullScreenAdapter::Describe(engine::Schema<FullScreenAdapter>& schema) {
    schema.Field("topOffset", &FullScreenAdapter::topOffset).Field("bottomOffset", &FullScreenAdapter::bottomOffset);
}

void FullScreenAdapter::Start() {
    if (engine::Screen::SafeArea().height < engine::Screen::Size().y) OnChange();
}

void FullScreenAdapter::OnChange() {
    const auto trans = GetComponent<engine::RectTransform>();
    if (!trans) return;
    const auto along = UIManager::isHorizontalVersion ? &engine::Vec2::x : &engine::Vec2::y;
    engine::Vec2 min = trans->OffsetMin(), max = trans->OffsetMax();
    min.*along = bottomOffset;
    // With the default of -44 in portrait, the upper edge lies 44 units below its anchor.
    max.*along = topOffset;
    trans->SetOffsets(min, max);
}
