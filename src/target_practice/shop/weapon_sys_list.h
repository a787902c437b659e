#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace kestrix::data {
class Weapon;
}

/// The weapons that the battle's weapon panel lists, in the shop's order: those of `order` that the player owns, and
/// the one in the hand in its place, or first when the order lacks it, even when it is only lent for the level.
std::vector<int> ArsenalOf(const std::vector<int>& order, int inHand, const std::function<bool(int)>& owned);

/// One weapon on the battle's weapon panel: its picture, grade and name, and whether it is the one in the hand.
class WeaponSysItem : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponSysItem>& schema);

    void Show(const kestrix::data::Weapon& weapon, bool inHand);

    void Validate() const override;

private:
    engine::Ref<engine::Image> weaponIcon, weaponLevel;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Object> choice, equip;
};

/// What the battle's weapon panel shows: the weapons of the level's kind that the player owns, with the one in the
/// hand marked. A weapon is changed in the shop, between levels, so nothing here can be pressed. It sits beside the
/// panel's `WeaponSysBattle` and fills itself once its opener has set that up.
class WeaponSysList : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponSysList>& schema);

    void Start() override;
    void Validate() const override;

private:
    /// The heading of each kind; only the level's shows.
    engine::Ref<engine::Object> rifleTitle, shotGunTitle;
    /// Where the cells go.
    engine::Ref<engine::Transform> content;
};
