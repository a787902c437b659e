#pragma once

#include <string>
#include <string_view>

enum class EquipType { Arm, Bow, Arrow, Crosshair };

/// Says where the resources of one kind of equipment are.
class IEquipPath {
public:
    /// The generator of that kind. Throws for a value that is no kind.
    static const IEquipPath& pathGenerator(EquipType kind);

    std::string assetPath(std::string_view assetName) const {
        return std::string(folder) + "/" + std::string(assetName);
    }

protected:
    explicit constexpr IEquipPath(std::string_view folder) : folder(folder) {}

private:
    std::string_view folder;
};

struct ArmPath : IEquipPath {
    constexpr ArmPath() : IEquipPath("Prefabs/Arm") {}
};

struct BowPath : IEquipPath {
    constexpr BowPath() : IEquipPath("Prefabs/Bow") {}
};

struct ArrowPath : IEquipPath {
    constexpr ArrowPath() : IEquipPath("Prefabs/Arrow") {}
};

struct CrosshairPath : IEquipPath {
    constexpr CrosshairPath() : IEquipPath("Prefabs/Crosshairs") {}
};
