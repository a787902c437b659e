#pragma once

#include <vector>

#include "engine/scene/component.h"

class ItemBuffController;
class PracticeShootView;

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace kestrix::data {
class ItemData;
}

namespace nudra {
class TweenCanvasAlpha;
class TweenScale;
}  // namespace nudra

/// The card on which an award room offers its gift, and the row of the buffs that the player holds.
class AwardRoomManager : public engine::Component {
public:
    static void Describe(engine::Schema<AwardRoomManager>& schema);

    /// Offers the first item, as the gift of the monster `npcID`. Without a known item the room ends at once.
    void OnReward(const std::vector<int>& ids, int npcID);
    /// Takes the gift on offer, if there is one, and ends the room soon after.
    void OnReceiveAward();
    /// An item gets one entry in a battle; a second request is logged.
    void ShowBuff(const kestrix::data::ItemData& itemData);
    void PlayEffect();

    void OnCreate() override;

private:
    /// Gives the seconds until the card begins to fade.
    float CloseCard();
    /// Where the item's effect shows; empty for gold.
    engine::Ref<engine::Transform> FlightTarget(const kestrix::data::ItemData& item) const;

    engine::Ref<ItemBuffController> itemBuff;
    engine::Ref<engine::Text> buffText;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Transform> hpTrans, bulletsTrans;
    engine::Ref<engine::CanvasGroup> buffList;
    engine::Ref<PracticeShootView> view;
    engine::Ref<engine::Object> goFx, itemBuffPrefab;
    /// The card runs them only when it has both.
    engine::Ref<nudra::TweenScale> tweenscale;
    engine::Ref<nudra::TweenCanvasAlpha> tweenalpha;
    /// The sign of endless ammunition, and the count that it replaces.
    engine::Ref<engine::Object> infinity, clipCount;

    /// Null unless a gift is on offer.
    const kestrix::data::ItemData* mAwardItemData = nullptr;
    std::vector<int> itemIDList;
};
