#pragma once

#include "engine/scene/component.h"

namespace kestrix::data {
enum RoomType : int;
}

/// One cell of the room strip. Once its room has been reached it stays marked.
class UIRoom : public engine::Component {
public:
    static void Describe(engine::Schema<UIRoom>& schema);

    /// A type that is not known leaves it unmarked.
    void EnterRoom(kestrix::data::RoomType type);
    void LeaveRoom();
    void SetRoomTypeInfo() { LeaveRoom(); }

private:
    engine::Ref<engine::Object> inRoom;
};
