#include "app/components.h"

#include "app/startup/components.h"
#include "data/loading/components.h"
#include "data/profile/components.h"
#include "framework/components.h"
#include "framework/sound/components.h"
#include "gameplay/battle/components.h"
#include "gameplay/monsters/components.h"
#include "gameplay/shooting/components.h"
#include "gameplay/targets/components.h"
#include "services/components.h"
#include "tools/components.h"
#include "ui/hud/components.h"
#include "ui/menus/components.h"
#include "ui/record/components.h"
#include "ui/rewards/components.h"
#include "ui/shop/components.h"
#include "ui/widgets/components.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterSoundComponents();
    RegisterLoadingComponents();
    RegisterProfileComponents();
    RegisterServicesComponents();
    RegisterShootingComponents();
    RegisterTargetComponents();
    RegisterBattleComponents();
    RegisterMonsterComponents();
    RegisterWidgetComponents();
    RegisterHudComponents();
    RegisterMenuComponents();
    RegisterRecordComponents();
    RegisterShopComponents();
    RegisterRewardComponents();
    RegisterStartupComponents();
    RegisterToolComponents();
}
