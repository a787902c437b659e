#pragma once

#include <memory>
#include <vector>

#include "target_practice/menus/practice_rating_prompt.h"

namespace engine {
class Button;
class ClipPlayer;
class Sprite;
class Text;
}  // namespace engine

/// Target practice's rating prompt with stars: only five of them lead on to the store.
class EvaluationPanel : public PracticeRatingPrompt {
public:
    static void Describe(engine::Schema<EvaluationPanel>& schema);

    void OnCreate() override;
    void Start() override;

private:
    bool HasFiveStars() const { return selectIndex == 5; }
    void Select(int stars);
    void Rate();

    engine::Ref<engine::Button> btn_rate, btn_bg, btn_RateOnStore;
    /// Above the five star buttons, which are named "0" to "4".
    engine::Ref<engine::Object> node_star_btn;
    /// The lit stars.
    std::vector<engine::Ref<engine::Object>> imgStarList;
    engine::Ref<engine::Text> feedback_text, btn_text, inviteTxt, rateTxt;
    /// What the answer's button shows when it leads to the store, and when it does not.
    engine::Ref<engine::Object> text, arrow;
    engine::Ref<engine::Object> feedBack;
    std::shared_ptr<engine::Sprite> btn_red, btn_gray;
    engine::Ref<engine::ClipPlayer> ani, hintAni;

    /// The stars chosen; 0 for none yet.
    int selectIndex = 0;
};
