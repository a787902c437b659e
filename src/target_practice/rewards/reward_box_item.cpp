/*
 * Fills one reward box from a RewardItemData and keeps its figures current. InitData stores the
 * data and chooses the dollar or the fragment layout; UpdateWeaponData changes the count later,
 * redraws only the figures and makes the count pop. Progress is read from the player's profile at
 * each redraw, so fragments have to be credited before a redraw can show them.
 */
#include "target_practice/rewards/reward_box_item.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view kGradeLetters[] = {"C", "B", "A", "S", "SS", "SSS"};

}  // namespace

void RewardBoxItem::Describe(engine::Schema<RewardBoxItem>& schema) {
    schema.Field("LevelBack", &RewardBoxItem::LevelBack)
        .Field("LevelImg", &RewardBoxItem::LevelImg)
        .Field("Icon_Dollar", &RewardBoxItem::Icon_Dollar)
        .Field("Icon_Weapon", &RewardBoxItem::Icon_Weapon)
        .Field("CountTxt", &RewardBoxItem::CountTxt)
        .Field("WeaponTxt", &RewardBoxItem::WeaponTxt)
        .Field("WeaponObj", &RewardBoxItem::WeaponObj)
        .Field("Progress", &RewardBoxItem::Progress)
        .Field("Progress_Blue", &RewardBoxItem::Progress_Blue)
        .Field("Progress_Green", &RewardBoxItem::Progress_Green)
        .Field("Progress_Txt", &RewardBoxItem::Progress_Txt)
        .Field("Bg_A", &RewardBoxItem::Bg_A)
        .Field("Bg_B", &RewardBoxItem::Bg_B)
        .Field("Bg_S", &RewardBoxItem::Bg_S);
}

void RewardBoxItem::InitData(const RewardItemData& data) {
    Data = data;
    if (Data.Type == RewardItemType::Dollars) return ShowDollars();
    ShowFragments(false);
}

void RewardBoxItem::ShowBackground(engine::Ref<engine::Object> shown) {
    for (const auto& background : {Bg_A, Bg_B, Bg_S}) background->SetActive(background == shown);
}

void RewardBoxItem::ShowDollars() {
    Progress->SetActive(false);
    LevelBack->SetActive(false);
    WeaponObj->SetActive(false);
    CountTxt->GetObject()->SetActive(true);
    CountTxt->SetText("x " + std::to_string(Data.Count));
    Icon_Dollar->SetActive(true);
    // Below 1000 dollars the box gets Bg_B, from 1000 to 1999 Bg_A, and from 2000 Bg_S: 999 gives
    // Bg_B, 2000 gives Bg_S.
    ShowBackground(Data.Count < 1000 ? Bg_B : Data.Count < 2000 ? Bg_A : Bg_S);
}

void RewardBoxItem::ShowFragments(bool refresh) {
    CountTxt->GetObject()->SetActive(false);
    Icon_Dollar->SetActive(false);
    WeaponObj->SetActive(true);
    const auto* weapon = kestrix::DataService::Instance().weapons().Find(Data.Id);
    // With no record for the id, the box stays switched to the fragment layout but its figures and
    // pictures aren't touched.
    if (!weapon) return;
    if (!refresh) {
        const int grade = static_cast<int>(weapon->grade());
        std::string_view letter;
        if (grade >= 0 && grade < static_cast<int>(std::size(kGradeLetters))) {
            letter = kGradeLetters[grade];
        } else {
            engine::Log::Warning(">>>>>>>>没有这个等级枪");
        }
        LevelBack->SetActive(true);
        LevelImg->SetText(std::string(letter));
        // Grades 0 and 1 (C and B) share Bg_B, grade 2 (A) has Bg_A, and 3 upwards (S, SS, SSS)
        // use Bg_S.
        ShowBackground(grade <= 1 ? Bg_B : grade == 2 ? Bg_A : Bg_S);
        // The picture keeps the place that the box gives it: the diagrams are drawn large.
        const std::string picture = "Weapon/WeaponDiagram/" + std::to_string(Data.Id);
        if (const auto sprite = engine::Resources::Load<engine::Sprite>(picture)) Icon_Weapon->SetSprite(sprite);
    }
    // At least 1, since it is the divisor of the bar below. The owned count is capped to it, so 45
    // fragments of 30 read 30/30 with a full green bar, and 12 of 30 scale the blue bar to 0.4.
    const int most = std::max(weapon->maxfragmentcount(), 1);
    const int owned = std::min(Player::instance().GetFragmentCounts(Data.Id), most);
    const bool complete = owned >= most;
    Progress->SetActive(true);
    Progress_Blue->SetActive(!complete);
    Progress_Green->SetActive(complete);
    const auto bar = complete ? Progress_Green : Progress_Blue;
    // An earlier tween still running would pull the bar towards its old width.
    barTween.Cancel();
    barTween = engine::Tween::ScaleX(bar, static_cast<float>(owned) / static_cast<float>(most), 0.4f);
    Progress_Txt->SetText(std::to_string(owned) + "/" + std::to_string(most));
    WeaponTxt->SetText("x " + std::to_string(Data.Count));
}

void RewardBoxItem::UpdateWeaponData(int count) {
    if (Data.Type != RewardItemType::WeaponFagments) return;
    Data.Count = count;
    ShowFragments(true);
    popTween.Cancel();
    popTween = engine::Tween::Scale(WeaponTxt, {1.3f, 1.3f, 1}, 0.2f).OnComplete([this] {
        // The way back goes into the same member, so that a cancel reaches whichever half is
        // running.
        popTween = engine::Tween::Scale(WeaponTxt, engine::kOne, 0.2f);
    });
}

void RewardBoxItem::OnDestroy() {
    // Both tweens act on this box's objects and the pop's callback uses this, so neither may
    // outlive it.
    barTween.Cancel();
    popTween.Cancel();
}
