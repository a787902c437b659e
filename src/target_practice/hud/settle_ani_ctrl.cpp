/*
 * Plays a settlement's medals and bullets over a list of anchors, and switches an object on and
 * off with a button. The curves are built from the anchors on creation. After that, control passes
 * from step to step through completion callbacks, which carry the bullet count and the final
 * callback along.
 */
#include "target_practice/hud/settle_ani_ctrl.h"

#include "engine/core/value.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "framework/sound/sound_manager.h"

using engine::Tween;

namespace {

constexpr std::size_t kAnchors = 13;

void ScoreSound() {
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::SE_SCORE_SHOW);
}

}  // namespace

void SettleAniCtrl::Describe(engine::Schema<SettleAniCtrl>& schema) {
    schema.Field("pos", &SettleAniCtrl::pos)
        .Field("go_Copper", &SettleAniCtrl::go_Copper)
        .Field("go_Sliver", &SettleAniCtrl::go_Sliver)
        .Field("go_Gold", &SettleAniCtrl::go_Gold)
        .Field("bullet", &SettleAniCtrl::bullet)
        .Field("aniTime", &SettleAniCtrl::aniTime);
}

engine::BezierPath SettleAniCtrl::Path(int a, int b, int c, int d) const {
    return {pos[a]->Position(), pos[b]->Position(), pos[c]->Position(), pos[d]->Position()};
}

void SettleAniCtrl::Validate() const {
    // The highest anchor index used below is 12, so a shorter list would be read past its end.
    if (pos.size() < kAnchors) throw engine::ContentError("a medal animation needs 13 anchors");
}

void SettleAniCtrl::OnCreate() {
    // The curves take the anchor positions as they are now; anchors that move later do not change
    // them.
    tweenPathCopper = Path(2, 3, 4, 9);
    tweenPathSliver = Path(5, 6, 7, 9);
    mainPathStar = Path(9, 10, 11, 12);
    mainPathBullet = Path(0, 1, 7, 12);
}

void SettleAniCtrl::PlayStarAni(const PlayerShootParam& param, int count, std::function<void()>,
                                std::function<void()> done) {
    const ShootPhase phase = param.phase;
    // The phases add up: Silver shows copper and silver, Gold shows all three, and any other phase
    // shows none.
    go_Copper->SetActive(phase == ShootPhase::Copper || phase == ShootPhase::Silver || phase == ShootPhase::Gold);
    go_Sliver->SetActive(phase == ShootPhase::Silver || phase == ShootPhase::Gold);
    go_Gold->SetActive(phase == ShootPhase::Gold);
    for (const auto& medal : {go_Copper, go_Sliver, go_Gold}) Tween::Scale(medal, engine::kOne, aniTime);
    Tween::Follow(go_Copper, tweenPathCopper, aniTime, true);
    Tween::Follow(go_Sliver, tweenPathSliver, aniTime, true);
    // The rest of the sequence hangs on this one tween. It runs as long as the copper and silver
    // flights, which end at the same anchor 9.
    Tween::Move(go_Gold, pos[9]->Position(), aniTime).OnComplete([this, count, done] {
        go_Gold->SetActive(false);
        go_Sliver->SetActive(false);
        ScoreSound();
        // Copper alone stays visible and stands for the merged medals. Its next curve begins at
        // anchor 9, where it has just arrived.
        Tween::Follow(go_Copper, mainPathStar, aniTime).OnComplete([this, count, done] { BulletAni(count, done); });
    });
}

void SettleAniCtrl::BulletAni(int count, std::function<void()> CallBack) {
    if (count <= 0) {
        // A count of 0 comes straight here. Calling an empty std::function would throw, hence the
        // test.
        if (CallBack) CallBack();
        return;
    }
    bullet->GetTransform()->SetLocalScale(engine::kOne);
    Tween::Follow(bullet, mainPathBullet, 0.3f, true);
    ScoreSound();
    // Each launch schedules the next with one fewer. A count of 3 launches at 0, 0.15 and 0.3 s
    // and calls back at 0.45 s.
    Tween::Delay(this, 0.15f, [this, count, CallBack] { BulletAni(count - 1, CallBack); });
}

void ButtonTouchHandler::Describe(engine::Schema<ButtonTouchHandler>& schema) {
    schema.Field("go", &ButtonTouchHandler::go);
}

void ButtonTouchHandler::OnPointerDown(const engine::PointerEvent&) {
    go->SetActive(true);
}

void ButtonTouchHandler::OnPointerUp(const engine::PointerEvent&) {
    go->SetActive(false);
}
