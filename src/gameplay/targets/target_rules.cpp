/*
 * Works out hits, damage, life and dodge as plain arithmetic, and takes apart the texts that name
 * resources, clips and distance marks. The functions keep no state, so the same arguments give the
 * same answer and rolls must be passed in. Text that does not parse falls back to a default, such
 * as 0 or the whole name, instead of failing.
 */
#include "gameplay/targets/target_rules.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/text.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_enums.h"

namespace TargetRules {
namespace {

constexpr float kMostDodgeAfterLoss = 70;
constexpr int kMostDamage = std::numeric_limits<int>::max() / 2;

// Only what stands before the first "@" is split: "30,50@x@y" gives "30" and "50". Without an "@"
// the whole text is taken as marks.
std::vector<std::string> Marks(std::string_view markable) {
    return engine::Split(markable.substr(0, markable.find('@')), ',');
}

}  // namespace

// With dodge 30 and accuracy 10, rolls below 20 dodge and 20 itself does not. Accuracy above dodge
// clamps to 0, so not even a roll of 0 dodges.
bool IsDodged(float roll, float dodge, float accuracy) {
    return roll < engine::Clamp(dodge - accuracy, 0.0f, 100.0f);
}

bool IsCritical(float roll, float chance) {
    return roll < chance;
}

// The cap is applied before doubling, so the product cannot overflow. The highest result is
// 1,073,741,822, which leaves room for `HeadShotDamage` to add half again.
int CriticalDamage(int damage) {
    return 2 * std::min(damage, kMostDamage / 2);
}

// Adding 1 before halving rounds up: 5 becomes 5 + 3 = 8.
int HeadShotDamage(int damage) {
    return damage + (damage + 1) / 2;
}

// With a maximum of 100, a life of 120 stays 120 on a gain of 10, but a loss of 10 brings it to
// 100, not 110.
int LifeAfterChange(int life, int change, int maxLife) {
    const int changed = engine::Clamp(life + change, 0, maxLife);
    return change > 0 ? std::max(life, changed) : changed;
}

// The upper bound holds even for a small loss: 90 less 10 gives 70.
float DodgeAfterLoss(float dodge, float loss) {
    return engine::Clamp(dodge - loss, 0.0f, kMostDodgeAfterLoss);
}

bool StopsProjectiles(int attrib) {
    // The whole value is compared, not its single bits, so combined attributes match no case.
    switch (static_cast<TargetAttribs>(attrib)) {
        case TargetAttribs::ExistAlways:
        case TargetAttribs::ExistByRound:
        case TargetAttribs::DeadNextRound:
        case TargetAttribs::RebornNextRound:
        case TargetAttribs::Limit_Distance_1:
        case TargetAttribs::Limit_Distance_2:
        case TargetAttribs::Limit_Distance_3:
        case TargetAttribs::ShowRandomOne:
        case TargetAttribs::AutoPlay: return true;
        default: return false;
    }
}

// If several limits are set, the one with the highest number wins.
TrackDis_Status DistanceLimit(int attrib) {
    if (TargetAttriExt::check(attrib, TargetAttribs::Limit_Distance_3)) return TrackDis_Status::Short_3;
    if (TargetAttriExt::check(attrib, TargetAttribs::Limit_Distance_2)) return TrackDis_Status::Short_2;
    if (TargetAttriExt::check(attrib, TargetAttribs::Limit_Distance_1)) return TrackDis_Status::Short_1;
    return TrackDis_Status::None;
}

// "box#spin#2" gives "box", "spin" and 2. With any other number of parts the whole text is the
// template's name; an unreadable index becomes 0.
Resource ParseResource(std::string_view resourceName) {
    const std::vector<std::string> parts = engine::Split(resourceName, '#');
    if (parts.size() != 3 || parts[0].empty()) return {std::string(resourceName), "", 0};
    return {parts[0], parts[1], engine::ParseInt(parts[2]).value_or(0)};
}

std::string ClipStateName(std::string_view file) {
    // The last separator of either kind counts, so "a@b#c" gives "c".
    const std::size_t separator = file.find_last_of("@#");
    return std::string(separator == std::string_view::npos ? file : file.substr(separator + 1));
}

bool IsDistanceSign(std::string_view resourceName) {
    return engine::ToLower(resourceName).find("cmsdistancesign") != std::string::npos;
}

// "CmsDistanceSign@30" is reduced to "30" and compared as text, so a mark of "030" would not
// match. The check for an empty distance keeps a blank mark from matching an empty name.
bool MarksSign(std::string_view markable, std::string_view resourceName) {
    const std::string distance = engine::ReplaceAll(engine::ToLower(resourceName), "cmsdistancesign@", "");
    return std::ranges::any_of(
        Marks(markable), [&](const std::string& mark) { return !distance.empty() && engine::Trim(mark) == distance; });
}

// Marks that are not numbers count as 0, which is also the answer when there are none.
int FarthestMark(std::string_view markable) {
    int farthest = 0;
    for (const std::string& mark : Marks(markable)) farthest = std::max(farthest, engine::ParseInt(mark).value_or(0));
    return farthest;
}

}  // namespace TargetRules
