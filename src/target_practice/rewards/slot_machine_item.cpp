/*
 * Shows one prize on a slot and plays its reactions. InitState switches between the dollar and the
 * weapon widgets and picks a background by amount; the select and complete marks are toggled
 * separately on top of that.
 */
#include "target_practice/rewards/slot_machine_item.h"

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"

void SlotMachineItem::Describe(engine::Schema<SlotMachineItem>& schema) {
    schema.Field("IconB", &SlotMachineItem::IconB)
        .Field("IconA", &SlotMachineItem::IconA)
        .Field("IconS", &SlotMachineItem::IconS)
        .Field("SelectImg", &SlotMachineItem::SelectImg)
        .Field("CompleteImg", &SlotMachineItem::CompleteImg)
        .Field("CompleteMask", &SlotMachineItem::CompleteMask)
        .Field("Icon", &SlotMachineItem::Icon)
        .Field("StateTxt", &SlotMachineItem::StateTxt)
        .Field("IconWeapon", &SlotMachineItem::IconWeapon)
        .Field("StateImgTxt", &SlotMachineItem::StateImgTxt);
}

void SlotMachineItem::InitState(const RewardItemData& data, int id) {
    Data = data;
    Id = id;
    const bool dollars = Data.Type == RewardItemType::Dollars;
    Icon->SetActive(dollars);
    StateTxt->GetObject()->SetActive(dollars);
    IconWeapon->GetObject()->SetActive(!dollars);
    StateImgTxt->GetObject()->SetActive(!dollars);
    engine::Ref<engine::Object> background;
    if (dollars) {
        StateTxt->SetText(std::to_string(Data.Count));
        // 999 dollars get IconB, 1000 to 1999 IconA, and 2000 or more IconS.
        background = Data.Count < 1000 ? IconB : Data.Count < 2000 ? IconA : IconS;
    } else {
        const auto picture = engine::Resources::Load<engine::Sprite>("Weapon/WeaponDiagram/" + std::to_string(Data.Id));
        // Without a picture for this id the widget keeps the sprite it had.
        if (picture) IconWeapon->SetSprite(picture);
        StateImgTxt->SetText("x" + std::to_string(Data.Count));
        // Up to 2 fragments get IconB, 3 and 4 IconA, 5 or more IconS.
        background = Data.Count <= 2 ? IconB : Data.Count <= 4 ? IconA : IconS;
    }
    for (const auto& plate : {IconB, IconA, IconS}) plate->SetActive(plate == background);
}

void SlotMachineItem::UpdateSelect(bool on) {
    SelectImg->SetActive(on);
}

// The sound and the pop follow for either value of `on`.
void SlotMachineItem::UpdateComplete(bool on) {
    CompleteImg->SetActive(on);
    CompleteMask->SetActive(on);
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::SE_GETCURRENCY);
    pop.Cancel();
    // The shrinking half is stored in `pop` as well, so one Cancel stops whichever half is
    // running, both here and in OnDestroy.
    pop = engine::Tween::Scale(this, {1.2f, 1.2f, 1}, 0.1f).OnComplete([this] {
        pop = engine::Tween::Scale(this, engine::kOne, 0.1f);
    });
}

void SlotMachineItem::OnDestroy() {
    pop.Cancel();
}
