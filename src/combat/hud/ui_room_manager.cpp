/*
 * Sets up the strip of room cells and keeps the logo, the marks and the enemy count in step with
 * the room that BattleRoomManager calls current. Init handles the first room and OnRoomChanged the
 * later ones, which must be called after the manager has moved on. The count is read from the
 * battle view's target manager and player, so it stays untouched until they exist.
 */
#include "combat/hud/ui_room_manager.h"

#include "combat/battle/battle_room_manager.h"
#include "combat/battle/practice_shoot_view.h"
#include "combat/hud/ui_room.h"
#include "data/records/Stages.pb.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/targets/target_manager.h"
#include "services/contrast_test.h"

using kestrix::data::RoomType;

namespace {

constexpr float kMarkerDelay = 0.1f;
constexpr float kLandscapeOffsetX = 0.04f;

/// Null when there is no present room.
const kestrix::data::RoomData* CurrentRoom() {
    const BattleRoomInfo* room = BattleRoomManager::Instance().GetCurRoomData();
    return room ? room->roomData : nullptr;
}

}  // namespace

void UIRoomManager::Describe(engine::Schema<UIRoomManager>& schema) {
    schema.Field("allRooms", &UIRoomManager::allRooms)
        .Field("roomLogo", &UIRoomManager::roomLogo)
        .Field("commRoom", &UIRoomManager::commRoom)
        .Field("bossRoom", &UIRoomManager::bossRoom)
        .Field("awardRoom", &UIRoomManager::awardRoom)
        .Field("angleRoom", &UIRoomManager::angleRoom)
        .Field("demonRoom", &UIRoomManager::demonRoom)
        .Field("enemyCount", &UIRoomManager::enemyCount)
        .Field("praShootView", &UIRoomManager::praShootView)
        .Field("mWaveTrans", &UIRoomManager::mWaveTrans)
        .Field("offsetX", &UIRoomManager::offsetX);
}

void UIRoomManager::Init() {
    const std::size_t rooms = BattleRoomManager::Instance().roomList().size();
    // The marker later indexes allRooms with rooms - 1, so a stage with too many rooms must stop
    // here.
    if (rooms > allRooms.size()) return engine::Log::Error("room Initialization failure");
    // With 3 rooms and 5 cells, cells 0 to 2 show and 3 and 4 are hidden; the marker then goes to
    // cell 2.
    for (std::size_t cell = 0; cell < allRooms.size(); ++cell) allRooms[cell]->GetObject()->SetActive(cell < rooms);

    const auto* room = CurrentRoom();
    if (!room) return;
    SetRoomInfo(room->roomtype());
    ShowCurEnemy();
    allRooms.front()->EnterRoom(room->roomtype());

    // The cells have to be laid out first.
    tweenRef.Cancel();
    tweenRef = engine::Tween::Delay(this, kMarkerDelay, [this, rooms] { PlaceMarker(static_cast<int>(rooms) - 1); });
}

void UIRoomManager::PlaceMarker(int lastCell) {
    if (kestrix::ContrastTest::hengTouchBtnShoot()) offsetX = kLandscapeOffsetX;
    mWaveTrans->SetPosition(allRooms[lastCell]->GetTransform()->Position() + engine::kRight * offsetX);
}

void UIRoomManager::SetRoomInfo(RoomType type) {
    if (!roomLogo) return;
    // In the order of the types' numbers.
    const std::array logos{commRoom, bossRoom, awardRoom, angleRoom, demonRoom};
    // The type's number is the index into logos, so the array has to follow the enum. The check
    // keeps unknown numbers away from at(), which throws past the end; they get no sprite.
    roomLogo->SetSprite(kestrix::data::RoomType_IsValid(type) ? logos.at(type) : nullptr);
    roomLogo->GetObject()->SetActive(type != RoomType::AwardRoom);
    roomLogo->SetNativeSize();
}

void UIRoomManager::ShowCurEnemy() {
    const auto* room = CurrentRoom();
    if (!room || !praShootView || !praShootView->targetMgr) return;
    const ShootMediator* mediator = praShootView->mMediator;
    if (!mediator || !mediator->CurPlayer) return;

    const TargetManager& targets = *praShootView->targetMgr;
    const int lastWave = mediator->CurPlayer->maxRoundIndex;
    std::string count;
    // Any other room type leaves the string empty, which wipes the count of the room before.
    if (room->roomtype() == RoomType::CommonRoom) {
        count = fmt::format("{}/{}", targets.GetRemainEnemys(lastWave), targets.FoundCurRoomEnemys(lastWave).size());
    } else if (room->roomtype() == RoomType::BossRoom) {
        count = fmt::format("{}/{}", targets.GetRemainBoss(lastWave), targets.FoundCurRoomBoss(lastWave).size());
    }
    enemyCount->SetText(count);
}

void UIRoomManager::OnRoomChanged() {
    // The manager's index is already that of the new room. Index 0 is refused because there is no
    // cell before it to leave; Init does that room. On a change to index 2, cell 1 gets its
    // leaving call and cell 2 is entered.
    const int index = BattleRoomManager::Instance().curRoomIndex();
    const auto* room = CurrentRoom();
    if (!room || index < 1 || index >= std::ssize(allRooms)) return engine::Log::Error("ui room change erro");

    SetRoomInfo(room->roomtype());
    allRooms[index - 1]->SetRoomTypeInfo();
    allRooms[index]->EnterRoom(room->roomtype());
    ShowCurEnemy();
}

void UIRoomManager::OnBossComing(const std::function<void()>& callback) {
    if (callback && BattleRoomManager::Instance().InBossRoom()) callback();
}
