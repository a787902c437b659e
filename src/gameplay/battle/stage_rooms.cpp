/*
 * Holds one process-wide pointer to the rooms object that combat registers, which it neither
 * creates nor deletes.
 */
#include "gameplay/battle/stage_rooms.h"

#include <stdexcept>

namespace {

StageRooms* installed = nullptr;

}  // namespace

StageRooms* StageRooms::Get() {
    return installed;
}

void StageRooms::Set(StageRooms* rooms) {
    installed = rooms;
}

StageRooms& StageRooms::Required() {
    if (!installed) throw std::runtime_error("a combat stage needs combat's rooms");
    return *installed;
}
