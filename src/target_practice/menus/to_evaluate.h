/*
 * Declares a rating prompt with two answers, both carried out by the base class.
 */
#pragma once

#include "target_practice/menus/practice_rating_prompt.h"

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

/// Target practice's rate-or-later prompt.
class ToEvaluate : public PracticeRatingPrompt {
public:
    static void Describe(engine::Schema<ToEvaluate>& schema);

    void OnCreate() override;
    void Start() override;

private:
    // Describe exposes these by name; the content has to fill them before OnCreate and Start use
    // them.
    engine::Ref<engine::Text> inviteLanguage;
    engine::Ref<engine::Button> btn_go, btn_later;
    engine::Ref<engine::ClipPlayer> mAni;
};
