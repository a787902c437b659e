#include "data/loading/equip_path.h"

#include <array>

const IEquipPath& IEquipPath::pathGenerator(EquipType kind) {
    static constexpr std::array<IEquipPath, 4> kByKind{ArmPath(), BowPath(), ArrowPath(), CrosshairPath()};
    return kByKind.at(static_cast<std::size_t>(kind));
}
