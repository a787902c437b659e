/*
 * Runs the entry dialog whose box holds a bonus. `showEnterView` fills the heading and picks the
 * opening clip by the level's place; `OnClickAd` then shows the lock tip, opens the box at once or
 * asks for a video first. Both ways of opening end in `SetAwardType`, which shows the bonus and
 * records it under the level's id.
 */
#include "target_practice/menus/enter_view.h"

#include <fmt/format.h>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "services/ad_manager.h"

namespace data = kestrix::data;

namespace {

constexpr float kPlayAfterBoxSeconds = 0.5f;

// The award's own object is shown even if it has no child or the child has no text; only the label
// is then left out.
void ShowAward(const engine::Ref<engine::Object>& award, const std::string& text) {
    award->SetActive(true);
    const auto transform = award->GetTransform();
    if (transform->ChildCount() == 0) return;
    if (const auto label = transform->Child(0)->GetObject()->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace

void EnterView::Describe(engine::Schema<EnterView>& schema) {
    DescribeShared(schema);
    schema.Field("award_bullet", &EnterView::award_bullet)
        .Field("award_range", &EnterView::award_range)
        .Field("award_time", &EnterView::award_time)
        .Method("SetAwardType", &EnterView::SetAwardType);
}

void EnterView::showEnterView(const ProChallengeData& level, Starter start) {
    ShowHeading(level);
    SetWeaponType(level);
    // Must be set before `EnterAniPlay`: without a challenge `Place()` gives 0, and the dialog
    // would open as if the box were locked.
    challenge = &level;
    loadScene = std::move(start);
    EnterAniPlay(Place());
}

void EnterView::EnterAniPlay(int level) {
    if (level < getAwardLevel) {
        mainAni->Play();
        return;
    }
    // At place 7 play is hidden, so the box has to be opened first; `OnClickAd` brings the button
    // back half a second later.
    btnPlay->GetObject()->SetActive(level != getAwardLevel);
    TurnLight();
    ani->Play("Level_Box_open");
    mainAni->Play("EnterLevelAni_1");
}

void EnterView::OnClickAd() {
    if (!challenge || !kestrix::AdManager::IsInitialized()) return;
    const int level = Place();
    if (level < getAwardLevel) {
        ani->Play("UnlockTipsAni");
        return;
    }
    if (level == getAwardLevel) {
        OpenBox();
        engine::Tween::Delay(this, kPlayAfterBoxSeconds, [this] { btnPlay->GetObject()->SetActive(true); });
        return;
    }
    // From place 8 on, the box opens in the reward callback, so a video that is not rewarded gives
    // no bonus.
    RequestVideo(5, [this] { OpenBox(); });
}

void EnterView::OpenBox() {
    SetAwardType();
    OnPlayBoxOpenAni();
}

void EnterView::SetAwardType() {
    if (!challenge) return;
    const int r = engine::Random::Range(1, 4);
    // Earlier bonuses are dropped, so at most this level's entry waits in the map.
    Global::awardDic.clear();
    const data::Level* row = kestrix::DataService::Instance().levels().Find(challenge->ID);
    const data::WeaponType weapon = row ? row->fittedweapon() : data::WeaponType::Riflt;
    if (challenge->ConstraintType == Enum_ConstraintType::Time) {
        // A draw of 2 shows "+10s" and stores 10, so the stored number is the seconds, not the
        // draw.
        ShowAward(award_time, fmt::format("+{0}{1}", r * 5, "s"));
        Global::awardDic[challenge->ID] = r * 5;
    } else if (weapon == data::WeaponType::Riflt) {
        ShowAward(award_bullet, fmt::format("X{0}", r));
        Global::awardDic[challenge->ID] = r;
    } else if (weapon == data::WeaponType::Shotgun) {
        ShowAward(award_range, fmt::format("+{0}{1}", r * 5, "%"));
        Player::instance().SetShotgunRangeRatio(static_cast<float>(r) * 0.5f + 1);
        Global::awardDic[challenge->ID] = r * 5;
    }
}

void EnterView::CloseSelf() {
    Disappear();
}
