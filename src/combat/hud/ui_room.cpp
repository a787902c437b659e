/*
 * Switches a cell's mark on when a known room type is entered and again on leaving; nothing here
 * clears it.
 */
#include "combat/hud/ui_room.h"

#include "data/records/Stages.pb.h"
#include "engine/scene/scene.h"

void UIRoom::Describe(engine::Schema<UIRoom>& schema) {
    schema.Field("inRoom", &UIRoom::inRoom);
}

void UIRoom::EnterRoom(kestrix::data::RoomType type) {
    if (kestrix::data::RoomType_IsValid(type)) inRoom->SetActive(true);
}

void UIRoom::LeaveRoom() {
    inRoom->SetActive(true);
}
