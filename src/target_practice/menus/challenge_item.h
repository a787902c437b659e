#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "target_practice/menus/practice_rating_prompt.h"
#include "ui/menus/map_page_item.h"
#include "ui/widgets/currency_ani_ctrl.h"
#include "ui/widgets/scrollable_cell.h"

struct ProChallengeData;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// A level's button on the target-practice map: its number, its kind (common, timed, crown), the weapon class it is
/// played with and its medal. Levels up to the next one can be tapped, but a passed timed level cannot.
class ChallengeItem : public engine::Component,
                      public LevelButton,
                      public CurrencySource,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
public:
    using Worker = std::function<void(const ProChallengeData&)>;

    static void Describe(engine::Schema<ChallengeItem>& schema);

    /// `currencyAni` flies the winnings of the level just played from the button after it.
    void ConfigureCellData(const ProChallengeData* level, engine::Ref<CurrencyAniCtrl> currencyAni);
    void SetLevelType(const ProChallengeData& level, int maxLevel);
    /// A record's card is played whatever the player's progress: it takes the look of the level to play next, in
    /// light, so that its colour says only that it can be tapped.
    void ShowAsRecord();
    /// A few levels first offer a gift or the rating prompt.
    void OnClick();
    void OnLevelEnter() override;

    void OnCreate() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    Worker itemworker;

private:
    void Unlock();
    /// The place of the level last entered; 0 for none.
    static int LastPlace();
    void OpenGift(bool weapon, int weaponId, bool free);

    engine::Ref<engine::Text> text, text_Common, text_Time, text_time_open, text_Crown;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> Bg, bg_Common, bg_Time, Medal, OnClicklight;
    std::shared_ptr<engine::Sprite> copper, silver, gold;
    const ProChallengeData* challengeCfg = nullptr;
    std::shared_ptr<engine::Sprite> btn_Pass, btn_curr, btn_later, btn_Pass_time, btn_curr_time, btn_later_time;
    std::shared_ptr<engine::Sprite> weapon_common, weapon_common_black, weapon_sprayer, weapon_sprayer_black,
        weapon_time, weapon_time_black, riflt_crown, shotGun_crown;
    engine::Ref<engine::Image> levelInfoImg, levelInfoCrown;
    engine::Ref<engine::Object> go_Common, go_Time, go_Crown;
    engine::Ref<engine::ClipPlayer> ani;
    int place = 0;
};

/// A page of the target-practice map: a picture with its level buttons. It ignores all data but a `ChallengePageData`.
class MapPage : public ScrollableCell {
public:
    static void Describe(engine::Schema<MapPage>& schema);

    void ConfigureCellData() override;

    void OnCreate() override;

private:
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Object> Road;
    engine::Ref<engine::Object> itemPrefab;
    std::vector<engine::Ref<ChallengeItem>> items;
};
