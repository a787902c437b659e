#include "ui/widgets/components.h"

#include "engine/scene/object.h"
#include "ui/widgets/fly_icon_anim.h"
#include "ui/widgets/quit_voice_set.h"
#include "ui/widgets/sound_cue.h"

void RegisterWidgetComponents() {
    engine::RegisterComponents<FlyIconAnim, QuitVoiceSet, SoundCue>();
}
