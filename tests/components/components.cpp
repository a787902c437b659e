/*
 * Registers the seven test components with the engine in one call; a component missing from this
 * list cannot be named by the test content.
 */
#include "components/components.h"

#include "components/cubemap_cross.h"
#include "components/monster_pen.h"
#include "components/probe.h"
#include "components/screen_stage.h"
#include "components/shooting_range.h"
#include "components/showcase.h"
#include "components/unlock_popup_stage.h"
#include "engine/scene/object.h"

void RegisterTestComponents() {
    engine::RegisterComponents<CubemapCross, MonsterPen, Probe, ScreenStage, ShootingRange, Showcase,
                               UnlockPopupStage>();
}
