/*
 * Gathers the registration of the game's components into one call, which passes through the groups
 * from the framework and the data up to battles, menus, start-up and tools. StartGame makes that
 * call before it loads the first scene, because a scene can only name components that are
 * registered by then.
 */
#include "app/components.h"

#include "app/startup/components.h"
#include "combat/battle/components.h"
#include "combat/hud/components.h"
#include "combat/menus/components.h"
#include "combat/monsters/components.h"
#include "combat/shop/components.h"
#include "data/loading/components.h"
#include "data/profile/components.h"
#include "framework/components.h"
#include "framework/sound/components.h"
#include "gameplay/battle/components.h"
#include "gameplay/shooting/components.h"
#include "gameplay/targets/components.h"
#include "services/components.h"
#include "target_practice/battle/components.h"
#include "target_practice/hud/components.h"
#include "target_practice/menus/components.h"
#include "target_practice/record/components.h"
#include "target_practice/rewards/components.h"
#include "target_practice/shop/components.h"
#include "tools/components.h"
#include "ui/hud/components.h"
#include "ui/menus/components.h"
#include "ui/widgets/components.h"

// A new group of components needs both its include above and its call here. Without the call the
// group still compiles, but its components stay unknown to the content that names them.
void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterSoundComponents();
    RegisterLoadingComponents();
    RegisterProfileComponents();
    RegisterServicesComponents();
    RegisterShootingComponents();
    RegisterTargetComponents();
    RegisterBattleComponents();
    RegisterCombatBattleComponents();
    RegisterPracticeBattleComponents();
    RegisterMonsterComponents();
    RegisterWidgetComponents();
    RegisterHudComponents();
    RegisterCombatHudComponents();
    RegisterPracticeHudComponents();
    RegisterMenuComponents();
    RegisterCombatMenusComponents();
    RegisterPracticeMenusComponents();
    RegisterRecordComponents();
    RegisterCombatShopComponents();
    RegisterPracticeShopComponents();
    RegisterRewardComponents();
    // This call also defines the mediators of the splash and the game, not only components.
    RegisterStartupComponents();
    RegisterToolComponents();
}
