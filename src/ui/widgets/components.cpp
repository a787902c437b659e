#include "ui/widgets/components.h"

#include "engine/scene/object.h"
#include "ui/widgets/fly_icon_anim.h"
#include "ui/widgets/quit_voice_set.h"

void RegisterWidgetComponents() {
    engine::RegisterComponents<FlyIconAnim, QuitVoiceSet>();
}
