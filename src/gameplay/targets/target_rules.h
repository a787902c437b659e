#pragma once

#include <string>
#include <string_view>

enum class TrackDis_Status;

/// The rules of targets that need no scene. Rolls and chances are percentages.
namespace TargetRules {

/// Accuracy cancels dodge point for point.
bool IsDodged(float roll, float dodge, float accuracy);
bool IsCritical(float roll, float chance);
/// Twice the damage. It compounds along a shot, so it levels off short of overflowing.
int CriticalDamage(int damage);
/// One and a half times the damage, rounded up.
int HeadShotDamage(int damage);
/// Within 0 and `maxLife`; but a gain never lowers a life that is above that.
int LifeAfterChange(int life, int change, int maxLife);
float DodgeAfterLoss(float dodge, float loss);

/// Only a single named attribute, other than `IsPenetrative`, stops a projectile; any combination lets it pass.
bool StopsProjectiles(int attrib);
TrackDis_Status DistanceLimit(int attrib);

/// A row's `ResourceName`: a template, or "template#animator#index".
struct Resource {
    std::string templateName;
    std::string overrideName;
    int overrideIndex = 0;
};
Resource ParseResource(std::string_view resourceName);

/// "model@state" and "model#state" give the state.
std::string ClipStateName(std::string_view file);

// A field's mark text is "30,50@x@y": the distances that its signs show in colour, and where the signs stand.

bool IsDistanceSign(std::string_view resourceName);
bool MarksSign(std::string_view markable, std::string_view resourceName);
int FarthestMark(std::string_view markable);

}  // namespace TargetRules
