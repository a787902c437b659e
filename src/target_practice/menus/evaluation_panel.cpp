/*
 * Runs the rating prompt from the choice of stars to the closing answer. Select keeps the number
 * of stars in selectIndex, and HasFiveStars reads it for the texts in Rate and for what the two
 * closing buttons do. Rate opens the feedback part once a star is chosen and plays a hint before
 * that. OnCreate sets the grey look and the opening clip, and Start binds the buttons.
 */
#include "target_practice/menus/evaluation_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/menus/multiple_languages_info.h"

void EvaluationPanel::Describe(engine::Schema<EvaluationPanel>& schema) {
    schema.Field("btn_rate", &EvaluationPanel::btn_rate)
        .Field("btn_bg", &EvaluationPanel::btn_bg)
        .Field("btn_RateOnStore", &EvaluationPanel::btn_RateOnStore)
        .Field("node_star_btn", &EvaluationPanel::node_star_btn)
        .Field("imgStarList", &EvaluationPanel::imgStarList)
        .Field("feedback_text", &EvaluationPanel::feedback_text)
        .Field("btn_text", &EvaluationPanel::btn_text)
        .Field("inviteTxt", &EvaluationPanel::inviteTxt)
        .Field("rateTxt", &EvaluationPanel::rateTxt)
        .Field("text", &EvaluationPanel::text)
        .Field("arrow", &EvaluationPanel::arrow)
        .Field("feedBack", &EvaluationPanel::feedBack)
        .Field("btn_red", &EvaluationPanel::btn_red)
        .Field("btn_gray", &EvaluationPanel::btn_gray)
        .Field("ani", &EvaluationPanel::ani)
        .Field("hintAni", &EvaluationPanel::hintAni);
}

void EvaluationPanel::OnCreate() {
    btn_rate->GetComponent<engine::Image>()->SetSprite(btn_gray);
    // Without a language record the labels keep the texts they already have.
    if (const auto* texts = languageInfo()) {
        inviteTxt->SetText(std::string(texts->inviteLanguage));
        rateTxt->SetText(std::string(texts->toEvaluate));
    }
    ani->Play("EvaluationAniNew");
}

void EvaluationPanel::Start() {
    btn_rate->onClick.Add(this, &EvaluationPanel::Rate);
    // The stars are asked for at the click, not at binding, so the last choice counts. With none
    // chosen, this button and the background both decline.
    btn_RateOnStore->onClick.Add(this, [this] { HasFiveStars() ? GoToStore() : Decline(); });
    btn_bg->onClick.Add(this, [this] { HasFiveStars() ? PutOff() : Decline(); });
    for (const auto& star : node_star_btn->GetComponentsInChildren<engine::Button>()) {
        // The name becomes a count: "0" gives 1 star and "4" gives 5. std::stoi throws on a name
        // that does not begin with a number, so no other button may stand under node_star_btn.
        star->onClick.Add(this, [this, stars = std::stoi(star->Name()) + 1] { Select(stars); });
    }
}

void EvaluationPanel::Select(int stars) {
    selectIndex = stars;
    hintAni->GetObject()->SetActive(false);
    btn_rate->GetComponent<engine::Image>()->SetSprite(btn_red);
    // Three stars light indices 0 to 2 and put out the rest, so a lower second choice takes stars
    // back.
    for (int index = 0; index < std::ssize(imgStarList); ++index) imgStarList[index]->SetActive(index < stars);
}

void EvaluationPanel::Rate() {
    text->SetActive(HasFiveStars());
    arrow->SetActive(!HasFiveStars());
    if (const auto* texts = languageInfo()) {
        btn_text->SetText(std::string(texts->rateOnStore));
        feedback_text->SetText(std::string(HasFiveStars() ? texts->goStore : texts->acknowledgments));
    }

    if (selectIndex == 0) {
        hintAni->Play("ClickHintAni");
        return;
    }
    feedBack->SetActive(true);
    ani->Play("EvaluationFeedbackAni");
}
