/*
 * Registers the component types of the reward screens with the engine, ten in all over three
 * calls. It keeps no state, and the split into three lists changes nothing in what is registered.
 */
#include "ui/rewards/components.h"

#include "engine/scene/object.h"
#include "ui/rewards/ad_reward_panel.h"
#include "ui/rewards/random_draw_manager.h"
#include "ui/rewards/reward_box_item.h"
#include "ui/rewards/reward_box_view.h"
#include "ui/rewards/slot_machine_item.h"
#include "ui/rewards/slot_machine_view.h"
#include "ui/rewards/unlock_panel_3d.h"

void RegisterRewardComponents() {
    engine::RegisterComponents<RewardBoxItem, RewardBoxViwe, SlotMachineItem, SlotMachineView, SlotMachineReward>();
    engine::RegisterComponents<RandomDrawManager, RandomRewardExhibition, UnlockPanel3D, WeaponUnlockInfo3D>();
    engine::RegisterComponents<AdRewardPanel>();
}
