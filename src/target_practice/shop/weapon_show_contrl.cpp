/*
 * Turns weapon data into what the practice shop and the battle's weapon list show: the order of a
 * type's cells, bar figures, image paths and short texts. The functions keep no state between
 * calls; the unlock texts read Global::isCnVersion each time. Bar figures come straight from their
 * formulas with no limit applied, so one can be zero or negative.
 */
#include "target_practice/shop/weapon_show_contrl.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "data/records/Weapons.pb.h"
#include "engine/core/log.h"
#include "framework/global.h"

namespace {

/// The one weapon that the menus offer at a level other than its own.
constexpr int kGiftWeapon = 16;
// The Chinese texts below spell out this 25, so a new level has to be entered there too.
constexpr int kGiftLevel = 25;
constexpr int kSoonLevel = 300;

/// Halves go to the even neighbour. A figure that is not finite lights nothing.
int Nearest(float value) {
    // The test comes before the cast because converting an infinite or NaN float to int is
    // undefined.
    return std::isfinite(value) ? static_cast<int>(std::nearbyint(value)) : 0;
}

}  // namespace

const std::vector<int>& WeaponShowContrl::ShowOrder(kestrix::data::WeaponType type) {
    static const std::vector<int> none;
    if (type == kestrix::data::Riflt) return rifleShowOrder;
    return type == kestrix::data::Shotgun ? ShotGunShowOrder : none;
}

namespace WeaponFigures {

int GetPrepareSpeedRatio(float seconds) {
    // 2.5 s gives 1 and 2 s gives 3 (0.25 / 0.12 + 1 = 3.08, floored). Zero seconds divides to
    // infinity, which the next line turns into 0.
    const float ratio = std::floor((2.5f / seconds - 1.0f) / 0.12f + 1.0f);
    return std::isfinite(ratio) ? static_cast<int>(ratio) : 0;
}

int GetBulletSpeedRatio(int metresASecond) {
    // Integer division drops the remainder: 752 gives 320 / 64 = 5, but 751 gives 4.
    return (metresASecond - 432) / 64;
}

int GetScopeFOVRatio(int percent) {
    return Nearest((static_cast<float>(percent) / 100.0f + 0.15f) / 0.14f);
}

int GetAttackRange(float percent) {
    return Nearest((percent + 1.3f) / 1.35f - 1.0f);
}

int GetCartridgeCapacity(int shells) {
    // 8 shells give 9.3 / 1.35 - 1 = 5.89, so 6.
    return Nearest((static_cast<float>(shells) + 1.3f) / 1.35f - 1.0f);
}

std::string_view GradeLetters(kestrix::data::WeaponGrade grade) {
    // Indexed by the grade's number, so the order matters.
    static constexpr std::string_view kLetters[] = {"C", "B", "A", "S", "SS", "SSS"};
    return grade >= 0 && grade < std::ssize(kLetters) ? kLetters[grade] : std::string_view{};
}

std::string GradeSpritePath(kestrix::data::WeaponGrade grade) {
    const std::string_view letters = GradeLetters(grade);
    if (letters.empty()) engine::Log::Error(">>>>>>>>没有这个等级枪");
    return fmt::format("{0}/{1}", "Weapon/WeaponLevel", letters);
}

std::string DiagramPath(int weaponId) {
    return fmt::format("Weapon/WeaponDiagram/{}", weaponId);
}

std::string ViewsText(int views, int price) {
    return fmt::format("{0}/{1}", std::min(views, price), price);
}

std::string CoolingText(float seconds) {
    const int whole = static_cast<int>(seconds);
    // The first pair is whole seconds and is not split at 60: 75.25 gives "75:25".
    const int hundredths = static_cast<int>((seconds - static_cast<float>(whole)) * 100.0f);
    return fmt::format("{:02}:{:02}", whole, hundredths);
}

std::string CellUnlockText(int unlockLevel, int weaponId) {
    if (weaponId == kGiftWeapon) return Global::isCnVersion ? "25关解锁" : fmt::format("LV {}", kGiftLevel);
    // 300 itself still reads "LV 300"; 301 reads "SOON". The gift weapon is settled before this
    // test, whatever its own level.
    if (unlockLevel > kSoonLevel) return Global::isCnVersion ? "敬请期待" : "SOON";
    return Global::isCnVersion ? fmt::format("{}关解锁", unlockLevel) : fmt::format("LV {}", unlockLevel);
}

std::string ActionUnlockText(int unlockLevel, int weaponId) {
    const int level = weaponId == kGiftWeapon ? kGiftLevel : unlockLevel;
    if (Global::isCnVersion) return weaponId == kGiftWeapon ? "25关解锁" : fmt::format("{} 关解锁", level);
    return fmt::format("    LV {}", level);
}

std::string SecondsText(float seconds) {
    return fmt::format("{0}{1}", seconds, "s");
}

std::string SpeedText(int metresASecond) {
    return fmt::format("{}m/s", metresASecond);
}

std::string PercentText(int percent) {
    return fmt::format("+{}%", percent);
}

}  // namespace WeaponFigures
