#include "ui/widgets/scroll_cue.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll_view.h"

namespace {

/// Less than this of the list left below counts as its end, whatever rounding the layout leaves.
constexpr float kEndSlack = 4;

}  // namespace

void ScrollCue::Describe(engine::Schema<ScrollCue>& schema) {
    schema.Field("list", &ScrollCue::list).Field("cue", &ScrollCue::cue);
}

void ScrollCue::LateUpdate() {
    if (!list || !cue || !list->Content()) return;
    // The content hangs from the viewport's top and rises as the list is scrolled down.
    const float below = list->Content()->Size().y - list->Content()->AnchoredPosition().y - list->Viewport()->Size().y;
    const bool more = below > kEndSlack;
    if (cue->ActiveSelf() != more) cue->SetActive(more);
}
