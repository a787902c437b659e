/*
 * Switches the row's icons between two sprites, with ready arrows at the front and spent ones at
 * the back. Init sets the total and the enabled icons on which showCurrentArrow relies, so it
 * comes first.
 */
#include "target_practice/hud/arrow_count_info.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

void ArrowCountInfo::Describe(engine::Schema<ArrowCountInfo>& schema) {
    schema.Field("Arrows", &ArrowCountInfo::Arrows)
        .Field("UnUsed", &ArrowCountInfo::UnUsed)
        .Field("Used", &ArrowCountInfo::Used)
        .Field("mTotal", &ArrowCountInfo::mTotal);
}

void ArrowCountInfo::Init(int cur, int total) {
    mTotal = total;
    for (int i = 0; i < MaxArrowCount(); ++i) {
        const auto& arrow = Arrows[static_cast<std::size_t>(i)];
        arrow->SetEnabled(i < total);
        // With 5 in all and arrow 3 current, icons 0 to 2 are ready and 3 and 4 spent.
        if (i < total) arrow->SetSprite(i < total - cur + 1 ? UnUsed : Used);
    }
}

void ArrowCountInfo::showCurrentArrow(int cur) {
    // 0 or less counts as one spent, and the total is the ceiling: of 5, 3 spent leaves icons 0
    // and 1 ready.
    const int spent = cur > 0 ? std::min(mTotal, cur) : 1;
    for (int i = 0; i < MaxArrowCount(); ++i) {
        const auto& arrow = Arrows[static_cast<std::size_t>(i)];
        if (arrow->Enabled()) arrow->SetSprite(i < mTotal - spent ? UnUsed : Used);
    }
}
