#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "target_practice/battle/reward_random_info.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One slot of the slot machine's ring: its prize, the highlight that runs round, and the mark of a prize won.
class SlotMachineItem : public engine::Component {
public:
    static void Describe(engine::Schema<SlotMachineItem>& schema);

    void InitState(const RewardItemData& data, int id);
    void UpdateSelect(bool on);
    /// Also sounds and pops the slot.
    void UpdateComplete(bool on);

    void OnDestroy() override;

    int Id = 0;
    RewardItemData Data;

private:
    engine::Ref<engine::Object> IconB, IconA, IconS, SelectImg, CompleteImg, CompleteMask;
    engine::Ref<engine::Object> Icon;
    engine::Ref<engine::Text> StateTxt;
    engine::Ref<engine::Image> IconWeapon;
    engine::Ref<engine::Text> StateImgTxt;

    engine::Tween pop;
};
