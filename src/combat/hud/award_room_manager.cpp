/*
 * Offers the gift of an award room, applies it when the player takes it, and keeps the row of buff
 * icons. OnReward puts the item in mAwardItemData and opens the card; a tap leads to
 * OnReceiveAward, which clears that pointer, broadcasts the buff, closes the card and sends the
 * icon to where the effect shows. The room ends with the kEndAwardRoom broadcast, at once without
 * a known item and otherwise after the flight. ShowBuff works apart from this and adds entries to
 * the row.
 */
#include "combat/hud/award_room_manager.h"

#include <algorithm>

#include "combat/battle/practice_shoot_view.h"
#include "combat/hud/item_buff_controller.h"
#include "data/data_service.h"
#include "data/records/Items.pb.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/facade/events.h"
#include "framework/global.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/scene_tools/panel_tweens.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/targets/target_manager.h"

using engine::Log;
using engine::Ref;
using kestrix::data::ItemData;

namespace {

constexpr float kPlainFlightSeconds = 0.3f;

}  // namespace

void AwardRoomManager::Describe(engine::Schema<AwardRoomManager>& schema) {
    schema.Field("itemBuff", &AwardRoomManager::itemBuff)
        .Field("buffText", &AwardRoomManager::buffText)
        .Field("btn", &AwardRoomManager::btn)
        .Field("hpTrans", &AwardRoomManager::hpTrans)
        .Field("bulletsTrans", &AwardRoomManager::bulletsTrans)
        .Field("buffList", &AwardRoomManager::buffList)
        .Field("view", &AwardRoomManager::view)
        .Field("goFx", &AwardRoomManager::goFx)
        .Field("tweenscale", &AwardRoomManager::tweenscale)
        .Field("tweenalpha", &AwardRoomManager::tweenalpha)
        .Field("itemBuffPrefab", &AwardRoomManager::itemBuffPrefab)
        .Field("infinity", &AwardRoomManager::infinity)
        .Field("clipCount", &AwardRoomManager::clipCount)
        .Method("PlayEffect", &AwardRoomManager::PlayEffect);
}

void AwardRoomManager::OnCreate() {
    btn->onClick.Add(this, &AwardRoomManager::OnReceiveAward);
}

void AwardRoomManager::OnReward(const std::vector<int>& ids, int npcID) {
    // An empty list and an unknown id both leave the pointer null, but only the unknown id is
    // logged.
    mAwardItemData = ids.empty() ? nullptr : kestrix::DataService::Instance().itemDatas().Find(ids.front());
    if (!mAwardItemData) {
        if (!ids.empty()) Log::Error("AwardRoomManager onReward itemId is not exist :{}", ids.front());
        return Messenger::Broadcast(Events::kEndAwardRoom);
    }

    if (tweenscale && tweenalpha) {
        tweenscale->Play();
        tweenalpha->Play();
    }
    itemBuff->InitData(mAwardItemData->id(), mAwardItemData->itemicon(), mAwardItemData->level(), false);
    buffText->SetText(Global::GetLanguage(mAwardItemData->itemdescription()));
    if (SoundController::IsSoundOn()) QV::Sound::SoundManager::Instance().Play(fmt::format("npc_gift_{}", npcID));
}

void AwardRoomManager::OnReceiveAward() {
    // Emptying the pointer first makes a second tap find nothing, so each offer is granted once.
    const ItemData* item = std::exchange(mAwardItemData, nullptr);
    if (!item) return;

    if (view && view->targetMgr) view->targetMgr->ClearCurRoomMonster();
    Messenger::Broadcast(Events::kAddPlayerBuff, item->id());
    if (item->itemtype() == kestrix::data::NoWeaponFill) {
        infinity->SetActive(true);
        clipCount->SetActive(false);
    }

    const float flightSeconds = CloseCard();
    const Ref<engine::Transform> icon = itemBuff->itemIcon->GetTransform();
    if (const auto target = FlightTarget(*item)) {
        // In the card's own space, since the whole screen moves with the camera.
        const engine::Vec3 landing = icon->Parent()->InverseTransformPoint(target->Position());
        // The icon is hidden on landing; InitData switches it on again when it shows the next
        // gift.
        engine::Tween::MoveLocal(icon, landing, flightSeconds).OnComplete([icon] {
            icon->GetObject()->SetActive(false);
        });
    }
    // Twice the flight time lets the icon land before it goes back to its local origin. Without
    // the tweens that is 0.6 seconds. Gold has no flight but waits just as long.
    CallLater(2 * flightSeconds, [icon] {
        Messenger::Broadcast(Events::kEndAwardRoom);
        icon->SetLocalPosition({});
    });
}

// The length of the fade also serves as the delay before it and as the icon's flight time. With a
// fade of 0.4 seconds the icon flies for 0.4, the card then fades for 0.4, and the room ends at
// 0.8.
float AwardRoomManager::CloseCard() {
    if (!tweenscale || !tweenalpha) return kPlainFlightSeconds;
    const float seconds = tweenalpha->during;
    tweenscale->delay = tweenalpha->delay = seconds;
    tweenscale->PlayReverse();
    tweenalpha->PlayReverse();
    return seconds;
}

Ref<engine::Transform> AwardRoomManager::FlightTarget(const ItemData& item) const {
    // Tested before the parameter type, so such an item flies to the bullets whatever its
    // parameter says.
    if (item.itemtype() == kestrix::data::NoWeaponFill) return bulletsTrans;
    switch (item.paramtype()) {
        case kestrix::data::AddBullet: return bulletsTrans;
        case kestrix::data::AddHpValue:
        case kestrix::data::AddHpPercent: return hpTrans;
        // A null target makes OnReceiveAward skip the flight.
        case kestrix::data::AddGold: return nullptr;
        default: return buffList->GetTransform();
    }
}

void AwardRoomManager::ShowBuff(const ItemData& itemData) {
    if (std::ranges::count(itemIDList, itemData.id()) > 0) {
        return Log::Error("awardRoomManager showbuff itemid is exist:{}", itemData.id());
    }
    // An item that is not displayed is not recorded either, so a repeated request for it ends here
    // without a log entry.
    if (!itemData.displayintop()) return;

    buffList->SetAlpha(1);
    // Recorded before the entry is built, so after a failure with the prefab a further request for
    // this item stops at the duplicate check.
    itemIDList.push_back(itemData.id());
    const auto entry = nudra::Utils::CreateGameObject(itemBuffPrefab, buffList->GetTransform());
    const auto icon = entry ? entry->GetComponent<ItemBuffController>() : nullptr;
    if (!icon) return Log::Error("awardRoomManager showbuff itemBuffPrefab no ItemBuffController component");
    // The last argument makes the new icon swell, which the one on the card does not.
    icon->InitData(itemData.id(), itemData.itemicon(), itemData.level(), true);
}

void AwardRoomManager::PlayEffect() {
    if (goFx) nudra::Utils::PlayEffect(goFx, goFx->GetTransform()->LocalPosition());
}
