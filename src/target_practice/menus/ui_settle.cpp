/*
 * Pays out a currency gift. The amounts are stored first, then the entry clip starts, and
 * FigureAniEventNew turns the clip's events into the count-up and sounds. Nothing is credited
 * until the player presses the collect button; ReceiveCurrency then adds the money, marks the gift
 * as received and passes the waiting level to the rating prompt.
 */
#include "target_practice/menus/ui_settle.h"

#include "data/profile/player.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "target_practice/menus/game_bg_view.h"
#include "target_practice/menus/giving_weapons_panel.h"
#include "ui/menus/menu_spawn.h"
#include "ui/widgets/count_up.h"

namespace {

constexpr float kFigureSeconds = 1.27f;

}  // namespace

void UISettle::Describe(engine::Schema<UISettle>& schema) {
    schema.Field("dollarText", &UISettle::dollarText)
        .Field("diamondText", &UISettle::diamondText)
        .Field("clickToReceive", &UISettle::clickToReceive)
        .Field("ani", &UISettle::ani)
        .Field("parents", &UISettle::parents)
        .Field("Box", &UISettle::Box);
}

void UISettle::OnCreate() {
    clickToReceive->onClick.Add(this, &UISettle::ReceiveCurrency);
}

// Has to come before PalyEnterAni, which chooses its clip by these amounts, and before the
// count-up, which ends at them.
void UISettle::OnSettleRewardCurrency(int dollarAmount, int diamondAmount) {
    dollars = dollarAmount;
    diamonds = diamondAmount;
}

float UISettle::PalyEnterAni() {
    Box->SetEnabled(true);
    // Blank texts keep old figures from showing until the clip's event starts the count.
    dollarText->SetText("");
    diamondText->SetText("");
    // The first match wins: an open backpack overrides the amounts. Otherwise 100 dollars with 0
    // diamonds gives CountDownOnlyMoneyAni, and 0 dollars gives CountDownMasonryAni whatever the
    // diamonds are.
    const std::string_view clip = UIManager::isOpenBackPack       ? "CountMoneyNewAni"
                                  : dollars != 0 && diamonds != 0 ? "CountDownMoneyAni"
                                  : dollars != 0                  ? "CountDownOnlyMoneyAni"
                                                                  : "CountDownMasonryAni";
    ani->Play(clip);
    return ani->Length(clip);
}

void UISettle::PlayfigureAni(float length) {
    SettleCountUp(dollarText, 0, static_cast<float>(dollars), length);
    SettleCountUp(diamondText, 0, static_cast<float>(diamonds), length);
}

void UISettle::SetCurrency(int multiple) {
    Player& player = Player::instance();
    // The addition saturates, so a balance near the limit stops there instead of wrapping round.
    player.SetDollars(engine::SaturatingAdd(player.dollars(), multiple * dollars));
    player.SetDiamonds(engine::SaturatingAdd(player.diamonds(), multiple * diamonds));
}

void UISettle::ReceiveCurrency() {
    // Credited before the header is refreshed, so that the header can show the new balance.
    SetCurrency(1);
    if (const auto header = engine::FindComponent<GameBGView>()) header->Refresh();
    // OnPromptEvaluation looks for this key and does not open the currency gift again once it
    // exists.
    engine::Preferences::SetInt("AlreadyReceived", 1);
    // Hidden at once but destroyed last, because `givingWeapon` is still read in between.
    parents->GetObject()->SetActive(false);
    if (const auto prompt = SpawnScreen("UnPack/EvaluationOfPromptNew")) {
        const auto rating = prompt->GetComponent<PracticeRatingPrompt>();
        if (givingWeapon) {
            // Both ways on are copied, whichever the opener set: the prompt's Close enters through
            // `item` if there is one and opens the entry dialog if `level` is above 0.
            rating->item = givingWeapon->item;
            rating->level = givingWeapon->level;
        }
    }
    engine::Destroy(parents->GetObject());
}

void FigureAniEventNew::Describe(engine::Schema<FigureAniEventNew>& schema) {
    schema.Field("settle", &FigureAniEventNew::settle)
        .Method("PlayAniDollar", &FigureAniEventNew::PlayAniDollar)
        .Method("PlayAniDiamond", &FigureAniEventNew::PlayAniDiamond)
        .Method("PlayAniAll", &FigureAniEventNew::PlayAniAll)
        .Method("PlaySound", &FigureAniEventNew::PlaySound);
}

// The three count events do the same, since PlayfigureAni counts both currencies; one that was not
// given simply runs from 0 to 0.
void FigureAniEventNew::PlayAniDollar() {
    settle->PlayfigureAni(kFigureSeconds);
}

void FigureAniEventNew::PlayAniDiamond() {
    settle->PlayfigureAni(kFigureSeconds);
}

void FigureAniEventNew::PlayAniAll() {
    settle->PlayfigureAni(kFigureSeconds);
}

void FigureAniEventNew::PlaySound(int sound) {
    // The clip's event supplies the number, which must be a value of SoundEnum as the cast does
    // not check it.
    QV::Sound::SoundManager::Instance().Play(static_cast<QV::Sound::SoundEnum>(sound));
}
