// The settle step of a target-practice level: which end panel opens, and how the battle's screen makes room for it.

#include "data/data_service.h"
#include "data/profile/player_proxy.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "target_practice/battle/shoot_view.h"
#include "target_practice/hud/countdown_settlement.h"
#include "target_practice/hud/crown_settlement_panel.h"
#include "target_practice/hud/game_count_down.h"
#include "target_practice/hud/game_win_settle.h"

namespace data = kestrix::data;
using engine::Tween;

namespace {

// Where the top bar and the weapon button slide to when a settle panel takes over; their other
// coordinate stays.
constexpr float kTopBarY = 330;
constexpr float kWeaponButtonX = 150;

}  // namespace

// Clears the battle's aids, then picks one ending. A timed level is tested first, so it never
// reaches the crown or win panel from here.
void ShootView::QuitBattleAni(const PlayerShootParam& result, bool isVessaDie, std::function<void()> callback) {
    // The tweens below run after this call has returned, when the caller's result may be gone, so
    // they capture this copy.
    const PlayerShootParam kept = result;
    if (gobuff) gobuff->SetActive(false);
    if (goHand) goHand->SetActive(false);
    SettleRewards();
    HideTargetMarkers();
    SetWeaponButtonClickable(false);
    if (btnCancel) btnCancel->GetObject()->SetActive(false);

    if (IsTimed()) {
        countDownstart->OnTimeOut([this, kept] {
            Tween::MoveAnchored(btn_weapon, {kWeaponButtonX, btn_weapon->AnchoredPosition().y}, 0.5f)
                .OnComplete([this, kept] {
                    countDownstart->OnSettle();
                    CountdownLevelSettle(kept);
                });
        });
        return;
    }

    const data::Level* level = kestrix::DataService::Instance().levels().Find(SettledLevel());
    // With a crownpower of 5, a combo of 5 earns the shotgun crown and 4 does not; without a level
    // row there is none. The rifle crown needs no row.
    const bool shotgunCrown = currType == data::Shotgun && level && CurPlayer().combo >= level->crownpower();
    const bool rifleCrown = currType == data::Riflt && !isVessaDie;
    if (hasCrown && kept.phase == ShootPhase::Crown && (shotgunCrown || rifleCrown)) {
        // Moving callback is possible as this branch returns; the lambdas below copy it.
        return SettleOfCrown(kept, std::move(callback));
    }

    Tween::Delay(this, 0.5f, [this, kept, callback] {
        Tween::MoveAnchored(rectTop, {rectTop->AnchoredPosition().x, kTopBarY}, 0.5f);
        // Both slides start together and last equally long, so the button's end also marks the
        // bar's.
        Tween::MoveAnchored(btn_weapon, {kWeaponButtonX, btn_weapon->AnchoredPosition().y}, 0.5f)
            .OnComplete([this, kept, callback] { SettleOfWin(kept, callback); });
    });
}

void ShootView::SettleOfWin(const PlayerShootParam& result, std::function<void()> callback) {
    const auto panel = nudra::Utils::Spawn("UnPack/SettlePanelOfWinNew");
    // Without a panel nothing else would carry the flow on, so callback is called here; it must
    // hold a function.
    if (!panel) return callback();
    const auto settle = panel->GetComponent<GameWinSettle>();
    settle->view = this;
    settle->SettleAniPlay(result, std::move(callback));
}

void ShootView::CountdownLevelSettle(const PlayerShootParam& result) {
    const auto panel = nudra::Utils::Spawn("UnPack/CountDowSettle");
    if (!panel) return LeaveBattle();
    const auto settle = panel->GetComponent<CountdownSettlement>();
    settle->view = this;
    settle->OnSettleCurrency(result);
    // Without the box there is no flight to wait for. With it, the panel's entrance starts when
    // the box has landed, 0.3 seconds later.
    if (!boxTrans) return settle->PalyEnterAni();
    boxTrans->SetParent(settle->parents, false);
    Tween::Scale(boxTrans, engine::kOne, 0.3f);
    Tween::Move(boxTrans, settle->rectTrans->Position(), 0.3f).OnComplete([this, settle] {
        Tween::MoveAnchored(rectTop, {rectTop->AnchoredPosition().x, kTopBarY}, 0.3f);
        // Panel and box are tested because either may have gone during the flight.
        if (settle) settle->PalyEnterAni();
        if (boxTrans) boxTrans->GetObject()->SetActive(false);
    });
}

void ShootView::SettleOfCrown(const PlayerShootParam& result, std::function<void()> callback) {
    const auto panel = nudra::Utils::Spawn("UnPack/SettlePanelOfCrown");
    if (!panel) return callback();
    panel->GetTransform()->SetParent(GetTransform(), false);
    const auto settle = panel->GetComponent<CrownSettlementPanel>();
    settle->view = this;
    settle->OnCrownEnter(result, *mMediator->challenge, std::move(callback));
}

// 0 stands for no challenge; QuitBattleAni copes with a level that is not found.
int ShootView::SettledLevel() const {
    return mMediator && mMediator->challenge ? mMediator->challenge->ID : 0;
}

// Clears the screen as the win path does, but at once and with nothing waiting for the end.
void ShootView::OnSettle() {
    Tween::MoveAnchored(rectTop, {rectTop->AnchoredPosition().x, kTopBarY}, 0.5f);
    Tween::MoveAnchored(btn_weapon, {kWeaponButtonX, btn_weapon->AnchoredPosition().y}, 0.5f);
}

void ShootView::LeaveBattle() {
    if (mMediator) mMediator->OnGameOver();
}

// AwardInfo flies its bullets here; with null it takes the ball's own position instead.
engine::Ref<engine::Transform> ShootView::BulletCount() const {
    return bulletCount ? bulletCount->GetTransform() : nullptr;
}
