#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

class PracticeShootView;
class UIRoom;

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
enum RoomType : int;
}

/// The strip of a combat stage's rooms, with the present room's logo and the count of its monsters.
class UIRoomManager : public engine::Component {
public:
    static void Describe(engine::Schema<UIRoomManager>& schema);

    /// Lays the strip out for the stage drawn last. A stage with more rooms than cells is logged and skipped.
    void Init();
    void SetRoomInfo(kestrix::data::RoomType type);
    /// Writes "remaining/total"; in a boss room only bosses count. Nothing happens before the battle has loaded.
    void ShowCurEnemy();
    void OnRoomChanged();
    /// Runs the callback at once in a boss room, and drops it in any other.
    void OnBossComing(const std::function<void()>& callback);

    void OnCreate() override { Init(); }

private:
    void PlaceMarker(int lastCell);

    std::vector<engine::Ref<UIRoom>> allRooms;
    engine::Ref<engine::Image> roomLogo;
    std::shared_ptr<engine::Sprite> commRoom, bossRoom, awardRoom, angleRoom, demonRoom;
    engine::Ref<engine::Text> enemyCount;
    engine::Ref<PracticeShootView> praShootView;
    /// Stands `offsetX` world units to the right of the stage's last cell.
    engine::Ref<engine::Transform> mWaveTrans;
    float offsetX = 0.02f;

    engine::Tween tweenRef;
};
