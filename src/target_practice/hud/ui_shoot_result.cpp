/*
 * Fills in the pop-up for one shot and starts its clip. A showing first picks one of two groups of
 * objects, the plain one or the combo one, and writes the texts that belong to it. It then plays a
 * clip through one shared player and hands the clip's length back as the showing time.
 */
#include "target_practice/hud/ui_shoot_result.h"

#include "data/records/Weapons.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void UIShootResult::Describe(engine::Schema<UIShootResult>& schema) {
    schema.Field("animCtrl", &UIShootResult::animCtrl)
        .Field("txt_Result_Common", &UIShootResult::txt_Result_Common)
        .Field("great", &UIShootResult::great)
        .Field("Wonderful", &UIShootResult::Wonderful)
        .Field("perfect", &UIShootResult::perfect)
        .Field("achievement", &UIShootResult::achievement)
        .Field("achievementNew", &UIShootResult::achievementNew)
        .Field("common", &UIShootResult::common)
        .Field("combo", &UIShootResult::combo)
        .Field("comboCount", &UIShootResult::comboCount)
        .Field("comboScore", &UIShootResult::comboScore)
        .Field("txt_Miss_Result", &UIShootResult::txt_Miss_Result);
}

// For an achievement with 3 hits and a score of 27, a gun other than the shotgun shows the combo
// group with "x 3" and "27". A shotgun keeps the plain group with "27", but plays the clip of a
// new achievement.
float UIShootResult::ShowRingNum(int num, int countOfHit, bool isMakeAchievement, kestrix::data::WeaponType type) {
    if (num < 0) return 0;
    if (isMakeAchievement) ShowBadge(countOfHit);

    if (isMakeAchievement && type != kestrix::data::Shotgun) {
        common->SetActive(false);
        combo->SetActive(true);
        comboCount->SetText(fmt::format("x {}", countOfHit));
        comboScore->SetText(std::to_string(num));
        return Play("ShootResult_achievement");
    }
    ShowPlainGroup(false);
    txt_Result_Common->SetText(std::to_string(num));
    return Play(isMakeAchievement ? "ShootResult_Show_New" : "ShootResult_Show");
}

float UIShootResult::showMiss() {
    ShowPlainGroup(true);
    txt_Miss_Result->SetText("MISS");
    return Play("ShootResult_Show");
}

void UIShootResult::ShowBadge(int countOfHit) {
    for (const auto& image : {achievement, achievementNew}) {
        // Both images get the same badge, so the choice of clip doesn't matter here.
        image->SetSprite(countOfHit == 2 ? great : countOfHit == 3 ? Wonderful : perfect);
        image->SetNativeSize();
    }
}

void UIShootResult::ShowPlainGroup(bool missed) {
    common->SetActive(true);
    combo->SetActive(false);
    // Exactly one of the two texts is enabled, so an old number can't stand beside a miss.
    txt_Result_Common->SetEnabled(!missed);
    txt_Miss_Result->SetEnabled(missed);
}

float UIShootResult::Play(std::string_view clip) {
    // A clip still running from the previous shot is ended before the new one starts.
    animCtrl->Stop();
    animCtrl->Play(clip);
    return animCtrl->Length(clip);
}
