#pragma once

#include <vector>

#include "data/profile/player_proxy.h"
#include "engine/scene/component.h"
#include "ui/menus/practice_result_screen.h"

class CsGameView;

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

/// The result of a combat stage in the target-practice menus: a win layout and a defeat layout, each stage type paid
/// by the same four parts, no video. Replay enters the combat stage after the highest passed.
class WinOrLoseOfPractice : public engine::Component, public PracticeResultScreen {
public:
    static void Describe(engine::Schema<WinOrLoseOfPractice>& schema);

    void ShowResult(engine::Ref<GameView> opener, const PlayerShootParam& result, std::function<void()>) override;
    void showWinOrLose(const PlayerShootParam& param);
    void OnPlay();
    void EnterMainPanel();
    void AniEventEnter();

    void OnCreate() override;
    void Start() override;

    engine::Ref<GameView> view;

private:
    void PlaySettleFx();

    engine::Ref<CsGameView> csView;
    engine::Ref<engine::Text> preLevel, currLevel, nextLevel, curLevel_fail;
    engine::Ref<engine::Text> kill_coin_win, headShot_coin_win, hp_coin_win, level_coin_win;
    engine::Ref<engine::Text> kill_coin_fail, headShot_coin_fail, hp_coin_fail, level_coin_fail;
    engine::Ref<engine::Text> allCoins_win, allCoins_fail;
    engine::Ref<engine::Object> failPanel;
    engine::Ref<engine::ClipPlayer> mAnimation;
    engine::Ref<engine::Button> btn_replay, btn_next, btn_main_fail;
    engine::Ref<engine::Object> goFx, go_fx_left, go_fx_right;
};
