/*
 * Decides what a monster drops and puts it into the scene. GetDropID picks the drop group from the
 * monster's row or the stage, and DisplayDropItem takes the ID of one item and either grants it on
 * the spot or leaves a model to pick up.
 */
#include "combat/monsters/item_drop.h"

#include "combat/battle/battle_room_manager.h"
#include "combat/monsters/monster_hud.h"
#include "data/data_service.h"
#include "data/records/Items.pb.h"
#include "data/records/Monsters.pb.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/targets/auto_rotation.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using kestrix::data::ItemData;

namespace {

void GrantAtOnce(TargetObject& monster, const ItemData& item) {
    if (!item.sceneeffect().empty()) {
        nudra::Utils::PlayEffectWithName("Prefabs/Effect/" + item.sceneeffect(), monster.getWorldPos());
    }
    MonsterHud::ShowItemTip(monster, item);
    // The tip above only informs; this message, with the item's ID, is what asks for the effect
    // itself.
    Messenger::Broadcast(Events::kAddPlayerBuff, item.id());
}

void LeavePickUp(const TargetObject& monster, const ItemData& item) {
    const auto model = nudra::Utils::CreateGameObjectWithName("Prefabs/PartsOfGun/" + item.displaymodelprefab(),
                                                              nullptr, monster.getWorldPos());
    if (!model) return;
    const auto pickUp = model->GetOrAddComponent<AutoRotation>();
    if (const auto player = MonsterHud::PlayerAim(monster)) {
        pickUp->InitData(item.id(), item.displayscale(), monster.GetTargetMgr(), *player);
        // The target manager is told of the pick-up only after InitData has given it its item,
        // scale and goal.
        monster.GetTargetMgr()->AddDropItem(pickUp);
    }
}

}  // namespace

int GetDropID(const kestrix::data::MonsterData& row) {
    // Zero counts as a group of the row's own; only a value such as -1 falls back to the stage.
    return row.dropgroupid() >= 0 ? row.dropgroupid()
                                  : BattleRoomManager::Instance().GetDropIdByType(row.monstertype());
}

void DisplayDropItem(TargetObject& monster, int itemID) {
    // IDs of 0 and below mean no item and are not even looked up.
    const ItemData* item = itemID > 0 ? kestrix::DataService::Instance().itemDatas().Find(itemID) : nullptr;
    if (!item) return;
    if (item->displaymodelprefab().empty()) {
        GrantAtOnce(monster, *item);
    } else {
        LeavePickUp(monster, *item);
    }
}
