#include "ui/widgets/components.h"

#include "engine/scene/object.h"
#include "ui/widgets/currency_ani_ctrl.h"
#include "ui/widgets/fly_icon_anim.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/quit_voice_set.h"
#include "ui/widgets/scrollable_cell.h"
#include "ui/widgets/sound_cue.h"
#include "ui/widgets/table_label.h"

void RegisterWidgetComponents() {
    engine::RegisterComponents<FlyIconAnim, QuitVoiceSet, SoundCue>();
    engine::RegisterComponents<ScrollableAreaController, ScrollableCell, PageView, CurrencyAniCtrl, TableLabel>();
}
