/*
 * Plays the prompt's clip on creation, then ties its two buttons to the base class's answers and
 * fills in the invitation text.
 */
#include "target_practice/menus/to_evaluate.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/menus/multiple_languages_info.h"

void ToEvaluate::Describe(engine::Schema<ToEvaluate>& schema) {
    schema.Field("inviteLanguage", &ToEvaluate::inviteLanguage)
        .Field("btn_go", &ToEvaluate::btn_go)
        .Field("btn_later", &ToEvaluate::btn_later)
        .Field("mAni", &ToEvaluate::mAni);
}

void ToEvaluate::OnCreate() {
    mAni->Play("EvaluationOfpromptAniNew");
}

void ToEvaluate::Start() {
    // Either answer destroys this prompt's object through Close.
    btn_go->onClick.Add(this, [this] { GoToStore(); });
    btn_later->onClick.Add(this, [this] { PutOff(); });
    // If the device's language has no texts, the label keeps its existing wording.
    if (const auto* texts = languageInfo()) inviteLanguage->SetText(std::string(texts->inviteLanguage));
}
