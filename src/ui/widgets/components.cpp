/*
 * Registers the shared widget components with the engine, 16 types over four calls. PageView
 * derives from ScrollableAreaController, and both are listed. Widgets that are plain functions,
 * such as the count-up of a text, are no components and have no entry.
 */
#include "ui/widgets/components.h"

#include "engine/scene/object.h"
#include "ui/widgets/back_key.h"
#include "ui/widgets/camera_pose.h"
#include "ui/widgets/currency_ani_ctrl.h"
#include "ui/widgets/fly_icon_anim.h"
#include "ui/widgets/mirrored_row.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/purchase_tip.h"
#include "ui/widgets/quit_voice_set.h"
#include "ui/widgets/scroll_cue.h"
#include "ui/widgets/scroll_view_3d_util.h"
#include "ui/widgets/scrollable_cell.h"
#include "ui/widgets/sequential_frame_animation.h"
#include "ui/widgets/sound_cue.h"
#include "ui/widgets/table_label.h"
#include "ui/widgets/touch_help.h"

// Takes no arguments and returns nothing, so a caller gets no word of a type left out of the
// lists.
void RegisterWidgetComponents() {
    engine::RegisterComponents<FlyIconAnim, PurchaseTip, QuitVoiceSet, SoundCue>();
    engine::RegisterComponents<ScrollableAreaController, ScrollableCell, PageView, CurrencyAniCtrl, TableLabel>();
    engine::RegisterComponents<CameraPose, ScrollView3DUtil, SequentialFrameAnimation, TouchHelp>();
    engine::RegisterComponents<ScrollCue, BackKey, MirroredRow>();
}
