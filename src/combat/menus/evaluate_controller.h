#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

/// Asks for a rating in the store, after the stages 6, 24 and 49, until the player has gone there once.
class EvaluateController : public engine::Component {
public:
    using OnClicked = std::function<void()>;

    static void Describe(engine::Schema<EvaluateController>& schema);

    /// Opens the prompt if it is due, and says whether it did: the press that asked then ends there.
    static bool DoEvaluate(OnClicked yes = nullptr, OnClicked no = nullptr);
    /// Whether the prompt is due with that as the highest stage passed.
    static bool IsEvaluateLv(int stage);

    void Show(OnClicked yes, OnClicked no);

    void OnCreate() override;

private:
    void OnGo();
    void OnLater();
    void Close(bool wentToStore);

    engine::Ref<engine::Text> inviteLanguage;
    engine::Ref<engine::Button> btn_go, btn_later;
    engine::Ref<engine::ClipPlayer> mAni;

    OnClicked clickYes, clickNo;
};
