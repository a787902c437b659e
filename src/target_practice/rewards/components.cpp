/*
 * Hands the reward screens' component types to the engine's registry in three batches. The types
 * are template arguments, so the headers that bring them in are included here. The function takes
 * no arguments and keeps no state.
 */
#include "target_practice/rewards/components.h"

#include "engine/scene/object.h"
#include "target_practice/rewards/ad_reward_panel.h"
#include "target_practice/rewards/random_draw_manager.h"
#include "target_practice/rewards/reward_box_item.h"
#include "target_practice/rewards/reward_box_view.h"
#include "target_practice/rewards/slot_machine_item.h"
#include "target_practice/rewards/slot_machine_view.h"
#include "target_practice/rewards/unlock_panel_3d.h"

void RegisterRewardComponents() {
    engine::RegisterComponents<RewardBoxItem, RewardBoxViwe, SlotMachineItem, SlotMachineView, SlotMachineReward>();
    engine::RegisterComponents<RandomDrawManager, RandomRewardExhibition, UnlockPanel3D, WeaponUnlockInfo3D>();
    engine::RegisterComponents<AdRewardPanel>();
}
