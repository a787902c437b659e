/*
 * Turns an item record into its effects on the weapon, the player and the screen. OnAddPlayerBuff
 * finds the record by id and runs two independent steps on it: ApplyItemType acts on the kind of
 * item, such as a gun part or glove, and AddPlayerProperties on its property, such as gold, hit
 * points or attack. One item can therefore do both. Announcements come before the property is
 * applied, and the bullet and hit point displays are refreshed after their values change.
 */
#include <algorithm>

#include "combat/battle/battle_room_manager.h"
#include "combat/battle/practice_shoot_view.h"
#include "combat/battle/scene_textures.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/save_file.h"
#include "data/records/Items.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/shooter.h"

namespace data = kestrix::data;

namespace {

// Used both to pick the healing branch and to hold back the general tip, since Heal shows a heart
// tip of its own.
bool Heals(const data::ItemData& item) {
    return item.paramtype() == data::AddHpValue || item.paramtype() == data::AddHpPercent;
}

/// Does nothing for a property that is not the weapon's.
void ImproveWeapon(ArmController& arm, const data::ItemData& item) {
    const float value = item.paramvalue();
    // Any other use type adds to the current value.
    const bool replace = item.paramusetype() == data::ReplaceValue;
    switch (item.paramtype()) {
        case data::AttackValue:
            // The attack value is cut to a whole number, so 12.9 counts as 12, while the
            // percentages and rates below keep their fraction.
            return replace ? arm.ReplaceAttackVal(static_cast<int>(value)) : arm.AddAttackVal(static_cast<int>(value));
        case data::AttackPercent: return replace ? arm.ReplaceAttackPercent(value) : arm.AddAttackPercent(value);
        case data::Crit: return replace ? arm.ReplaceCurrentCrit(value) : arm.AddCurrentCrit(value);
        case data::Accuracy: return replace ? arm.ReplaceCurrentAccuracy(value) : arm.AddCurrentAccuracy(value);
        case data::ReloadSpeed: return replace ? arm.ReplaceReloadSpeed(value) : arm.AddReloadSpeed(value);
        default: return;
    }
}

void PlayEffectUnder(engine::Ref<engine::Transform> root, const std::string& node, const std::string& effect) {
    if (effect.empty() || !root) return;
    if (const auto attach = SceneUtils::FindChild(root, node)) {
        nudra::Utils::PlayEffectWithName("Prefabs/Effect/" + effect, attach);
    }
}

}  // namespace

void PracticeShootView::OnAddPlayerBuff(int itemID) {
    const data::ItemData* item = itemID > 0 ? kestrix::DataService::Instance().itemDatas().Find(itemID) : nullptr;
    if (!item) return engine::Log::Error("PracticeShootView OnAddPlayerBuff itemID is not exist:{}", itemID);

    ApplyItemType(*item);
    AddPlayerProperties(*item);
}

void PracticeShootView::ApplyItemType(const data::ItemData& item) {
    ArmController& arm = *shooter->armCtrl;
    // A part for another gun is not mounted, yet OnAddPlayerBuff still goes on to apply its
    // property.
    const bool fitsGun = std::ranges::count(item.gunids(), CurPlayer().weapon()->id()) > 0;
    switch (item.itemtype()) {
        case data::PartOfGun:
            if (fitsGun) arm.AttachToGun(item.modelprefab(), item.modelattach());
            break;
        case data::GunMagzine:
            if (fitsGun) arm.DisplayGunMagzine(item.modelprefab(), item.modelattach());
            break;
        case data::NoWeaponFill:
            // The flag must be set before ShowCurBullets, which reads it to show the clip's
            // capacity and a full magazine.
            CurPlayer().isInfiniteCartridge = true;
            CurPlayer().ResetBulletsClip();
            ShowCurBullets();
            break;
        case data::Glove: LoadGloveTex(item); break;
        default: break;
    }
}

void PracticeShootView::LoadGloveTex(const data::ItemData& awardItemData) {
    const auto glove = shooter->armCtrl->glove;
    if (!glove || awardItemData.glovetexname().empty()) return;
    StartRoutine(LoadSceneTexture(awardItemData.glovetexname(), glove->OwnMaterial()));
}

void PracticeShootView::AddPlayerProperties(const data::ItemData& itemData) {
    const bool gold = itemData.paramtype() == data::AddGold;
    const bool announce = tips && !BattleRoomManager::Instance().InAwardRoom();
    // Gold enters neither the buff row nor the tips. Healing items enter the row without a tip,
    // and in an award room no item gets one here.
    if (!gold) ShowItem(itemData, announce && !Heals(itemData));
    if (announce) PlayItemEffects(itemData);

    if (gold) {
        // The object lives until the end of this block, so it has to be declared before the coins
        // change.
        const nudra::SaveFile::InBackground saving;
        Player::instance().SetCoins(static_cast<int>(itemData.paramvalue()), "gold reward in Battle");
    } else if (Heals(itemData)) {
        Heal(itemData);
    } else if (itemData.paramtype() == data::AddBullet) {
        CurPlayer().AddBulletsClip(itemData.paramvalue());
        ShowCurBullets();
    } else {
        ImproveWeapon(*shooter->armCtrl, itemData);
    }
}

void PracticeShootView::PlayItemEffects(const data::ItemData& item) {
    PlayEffectUnder(shooter->armCtrl->partsOfGunAttach, item.guneffectattach(), item.guneffect());
    PlayEffectUnder(GetTransform(), item.uieffectattach(), item.uieffect());
}

void PracticeShootView::Heal(const data::ItemData& item) {
    // What reaches a beaten player does not raise him.
    if (CurPlayer().isDie()) return;

    int amount = static_cast<int>(item.paramvalue());
    if (item.paramtype() == data::AddHpPercent) {
        // For a percentage, the heart tip shows what AddHpPercent returns and not the figure in
        // the record.
        amount = CurPlayer().AddHpPercent(item.paramvalue());
    } else {
        CurPlayer().AddHpValue(amount);
    }
    ShowCurHp();
    // Does not depend on announce, so healing taken in an award room still shows its amount.
    if (!item.displaymodelprefab().empty() || BattleRoomManager::Instance().InAwardRoom()) ShowHeartTip(amount);
}
