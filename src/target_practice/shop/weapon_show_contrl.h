#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrix::data {
enum WeaponGrade : int;
enum WeaponType : int;
}  // namespace kestrix::data

/// The order in which the shop and the backpack list the practice weapons of each type, and the rules by which they
/// show a weapon's figures.
class WeaponShowContrl {
public:
    static inline const std::vector<int> rifleShowOrder{1, 11, 14, 7, 31, 16, 17, 22, 32, 21, 33, 34, 30, 39};
    static inline const std::vector<int> ShotGunShowOrder{23, 27, 2, 28, 37, 25, 24, 36, 38, 29, 26};

    /// Empty for a type that neither screen lists.
    static const std::vector<int>& ShowOrder(kestrix::data::WeaponType type);
};

/// The figures of the property bars: how many of their segments are lit.
namespace WeaponFigures {

int GetPrepareSpeedRatio(float seconds);
int GetBulletSpeedRatio(int metresASecond);
int GetScopeFOVRatio(int percent);
int GetAttackRange(float percent);
int GetCartridgeCapacity(int shells);

/// "C" to "SSS"; empty outside the grades.
std::string_view GradeLetters(kestrix::data::WeaponGrade grade);
/// The badge of a grade; a grade outside them is logged and gives the folder alone.
std::string GradeSpritePath(kestrix::data::WeaponGrade grade);
std::string DiagramPath(int weaponId);

/// "{0}/{1}": the advertisements watched towards a weapon, at most its price, over its price.
std::string ViewsText(int views, int price);
/// Minutes and hundredths of the shop's cooling after a video: "04:50" for 4.5 s.
std::string CoolingText(float seconds);
/// The unlock level on a cell of the shop ("LV 25", "SOON") and in its action area ("    LV 25").
std::string CellUnlockText(int unlockLevel, int weaponId);
std::string ActionUnlockText(int unlockLevel, int weaponId);

/// The figures under a weapon's name: seconds, metres a second, a percentage.
std::string SecondsText(float seconds);
std::string SpeedText(int metresASecond);
std::string PercentText(int percent);

}  // namespace WeaponFigures
