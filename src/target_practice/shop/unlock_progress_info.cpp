/*
 * Works out which three level buttons, which pictures and which bar position belong to a won
 * practice level, then shows them and runs the bar and the box or cover clips. UnlockStepOf turns
 * the level into a step; SetButtonInfo applies that step to the strip and returns the frame where
 * the bar starts. PlayFrames works in frames rather than levels and picks the length of the bar
 * from the level that SetButtonInfo stored, so SetButtonInfo has to run first.
 */
#include "target_practice/shop/unlock_progress_info.h"

#include "data/profile/player_proxy.h"
#include "data/records/table_rows.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/menus/challenge_manager.h"

namespace {

// The bar moves seven frames for each level. From the first to the last level of a step that makes
// 7 * 9 = 63 frames for ten levels and 7 * 19 = 133 for twenty, which are the defaults of
// framesShort and framesLong; the three numbers have to change together.
constexpr int kFramesPerLevel = 7;
constexpr float kFramesASecond = 30;

}  // namespace

// Level 25, for example, lies in a step of twenty: rest is 5 and base is 20, so the buttons show
// 26, 31 and 36 and the bar starts at 7 * 5 - 7 = 28.
UnlockStep UnlockStepOf(int level) {
    const int step = level <= 20 ? 10 : 20;
    const std::array<int, 3> offsets = level <= 20 ? std::array{3, 6, 9} : std::array{6, 11, 16};
    const int rest = level % step;
    UnlockStep shown;
    // A multiple of the step closes its own step instead of opening the next. Level 40 has rest 0,
    // so base is 20 and the bar starts at its end, frame 133; level 41 has rest 1, base 40 and
    // frame 0.
    const int base = rest != 0 ? level - rest : level - step;
    for (int i = 0; i < 3; ++i) shown.levels[i] = base + offsets[i];
    shown.sliderStart = rest != 0 ? kFramesPerLevel * rest - kFramesPerLevel : kFramesPerLevel * (step - 1);
    shown.box = level > 80;
    return shown;
}

// The bounds are ends of steps, and a bound belongs to the lower picture: 20 gives 1 and 21 gives
// 2. From level 61 on the last picture stays, so the result is always 0 to 4.
int UnlockPictureIndex(int level) {
    return level <= 10 ? 0 : level <= 20 ? 1 : level <= 40 ? 2 : level <= 60 ? 3 : 4;
}

void UnlockLevelInfo::Describe(engine::Schema<UnlockLevelInfo>& schema) {
    schema.Field("btn_common", &UnlockLevelInfo::btn_common)
        .Field("btn_box", &UnlockLevelInfo::btn_box)
        .Field("btn_later", &UnlockLevelInfo::btn_later)
        .Field("btn_pass", &UnlockLevelInfo::btn_pass)
        .Field("box_later", &UnlockLevelInfo::box_later)
        .Field("box_pass", &UnlockLevelInfo::box_pass)
        .Field("common_btn", &UnlockLevelInfo::common_btn)
        .Field("box_btn", &UnlockLevelInfo::box_btn)
        .Field("text_common", &UnlockLevelInfo::text_common)
        .Field("text_box_open", &UnlockLevelInfo::text_box_open)
        .Field("text_box_close", &UnlockLevelInfo::text_box_close)
        .Field("currMaxLevel", &UnlockLevelInfo::currMaxLevel);
}

void UnlockLevelInfo::OnSetBtnInfo(int shownLevel) {
    // The strip counts levels by their place on the practice map. A place without a level has no button either:
    // there is nothing to play.
    const ProChallengeData* row = ChallengeManager::instance().PracticeLevel(shownLevel);
    GetObject()->SetActive(shownLevel <= currMaxLevel && row);
    // Also keeps a null row from being read below.
    if (!row || shownLevel > currMaxLevel) return;
    const bool timed = row->ConstraintType == Enum_ConstraintType::Time;
    box_btn->SetActive(timed);
    common_btn->SetActive(!timed);
    SetBtnInfo(shownLevel, !timed);
}

void UnlockLevelInfo::SetBtnInfo(int shownLevel, bool isCommon) {
    for (const auto& text : {text_common, text_box_open, text_box_close}) text->SetText(std::to_string(shownLevel));
    // The highest level passed counts as passed itself: with a maxlevel of 25, button 25 gets the
    // passed sprite and button 26 the one for later.
    const bool later = PlayerProxy::Instance().maxlevel() < shownLevel;
    if (isCommon) {
        btn_common->SetSprite(later ? btn_later : btn_pass);
    } else {
        btn_box->SetSprite(later ? box_later : box_pass);
        (later ? text_box_close : text_box_open)->GetObject()->SetActive(true);
    }
    // Has to follow the sprite change, because the size is taken from the sprite that the image
    // holds now.
    btn_common->SetNativeSize();
    btn_box->SetNativeSize();
}

void UnlockProgressInfo::Describe(engine::Schema<UnlockProgressInfo>& schema) {
    schema.Field("level_1", &UnlockProgressInfo::level_1)
        .Field("level_2", &UnlockProgressInfo::level_2)
        .Field("level_3", &UnlockProgressInfo::level_3)
        .Field("boxAni", &UnlockProgressInfo::boxAni)
        .Field("coverAni", &UnlockProgressInfo::coverAni)
        .Field("goBox", &UnlockProgressInfo::goBox)
        .Field("goCover", &UnlockProgressInfo::goCover)
        .Field("gunLock", &UnlockProgressInfo::gunLock)
        .Field("gunOpen", &UnlockProgressInfo::gunOpen)
        .Field("spritLock", &UnlockProgressInfo::spritLock)
        .Field("spritOpen", &UnlockProgressInfo::spritOpen)
        .Field("slider", &UnlockProgressInfo::slider)
        .Field("framesShort", &UnlockProgressInfo::framesShort)
        .Field("framesLong", &UnlockProgressInfo::framesLong);
}

void UnlockProgressInfo::OnDestroy() {
    moving.Cancel();
}

int UnlockProgressInfo::SetButtonInfo(int shownLevel) {
    SetImage(shownLevel);
    // PlayFrames reads this to choose between the short and the long bar.
    level = shownLevel;
    const UnlockStep step = UnlockStepOf(shownLevel);
    // The result panel shows the one strip that it sets up.
    GetObject()->SetActive(true);
    goBox->SetActive(step.box);
    goCover->SetActive(!step.box);
    PlayAni(step.box ? TreasureBoxAni::BoxIdle : TreasureBoxAni::CoverIdle);
    level_1->OnSetBtnInfo(step.levels[0]);
    level_2->OnSetBtnInfo(step.levels[1]);
    level_3->OnSetBtnInfo(step.levels[2]);
    return step.sliderStart;
}

void UnlockProgressInfo::SetImage(int shownLevel) {
    SetSprite(UnlockPictureIndex(shownLevel));
}

void UnlockProgressInfo::SetSprite(int index) {
    // The index must fit both lists, so that the locked and the open picture change as a pair;
    // otherwise both keep what they show.
    if (index >= std::ssize(spritLock) || index >= std::ssize(spritOpen)) return;
    gunLock->SetSprite(spritLock[index]);
    gunOpen->SetSprite(spritOpen[index]);
    gunLock->SetNativeSize();
    gunOpen->SetNativeSize();
}

float UnlockProgressInfo::PlayAni(TreasureBoxAni clip) {
    switch (clip) {
        case TreasureBoxAni::BoxIdle: return OnPlayAnimation(boxAni, "BoxIdleAni");
        case TreasureBoxAni::BoxOpen: return OnPlayAnimation(boxAni, "BoxOpenAni");
        case TreasureBoxAni::CoverIdle: return OnPlayAnimation(coverAni, "CoverIdleAni");
        case TreasureBoxAni::CoverOpen: return OnPlayAnimation(coverAni, "CoverOpenAni");
    }
    return 0;
}

// Returns the length of the clip, so that a caller can time what follows it, or 0 when there is no
// player to wait for.
float UnlockProgressInfo::OnPlayAnimation(engine::Ref<engine::ClipPlayer> animation, std::string_view clip) {
    if (!animation) return 0;
    if (animation->IsPlaying()) animation->Stop();
    animation->Play(clip);
    return animation->Length(clip);
}

void UnlockProgressInfo::PlayFrames(int fromFrame, int toFrame, float speed) {
    if (!slider) return;
    // The slider takes a share of the whole bar. For level 25, going from frame 28 to 35 means 28
    // / 133 to 35 / 133, about 0.21 to 0.26, and at speed 1 it lasts 7 / 30 of a second.
    const float frames = static_cast<float>(level > 20 ? framesLong : framesShort);
    const float from = static_cast<float>(fromFrame) / frames, to = static_cast<float>(toFrame) / frames;
    // An earlier move would go on writing its own values over the new ones.
    moving.Cancel();
    slider->SetValue(from);
    // A speed of zero or less gives a move without duration instead of a division by zero.
    const float seconds = speed > 0 ? static_cast<float>(toFrame - fromFrame) / (kFramesASecond * speed) : 0;
    // The callback holds its own reference and tests it at each step, as the slider may be gone
    // before the move ends.
    const engine::Ref<engine::Slider> bar = slider;
    moving = engine::Tween::Value(this, from, to, seconds, [bar](float value) {
        if (bar) bar->SetValue(value);
    });
}
