#include "tools/components.h"

#include "engine/scene/object.h"
#include "tools/debug_overlays.h"
#include "tools/editor_battle_level_proxy.h"
#include "tools/md5_test.h"

void RegisterToolComponents() {
    engine::RegisterComponents<kestrix::ShowLog, nudra::FPSCtrl, ShowABTestCtrl, Md5Test,
                               kestrix::EditorBattleLevelProxy>();
}
