/*
 * Fills the battle's weapon panel once, at Start, with one cell for each weapon the player can see
 * there. Start reads the level's weapon type, finds the weapon in hand through the WeaponSysBattle
 * on the same object, and lets ArsenalOf filter the shop's order. Each id left is looked up in the
 * weapon table, and a spawned WeaponSysItem shows its record. The opener has to set up
 * WeaponSysBattle before Start runs, or no weapon counts as in hand.
 */
#include "target_practice/shop/weapon_sys_list.h"

#include <algorithm>
#include <string>

#include "data/data_service.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/shooting/shooter.h"
#include "target_practice/battle/shoot_view.h"
#include "target_practice/hud/weapon_sys_battle.h"
#include "target_practice/shop/practice_profile.h"
#include "target_practice/shop/weapon_show_contrl.h"

namespace data = kestrix::data;

namespace {

constexpr std::string_view kItemTemplate = "UnPack/WeaponSysItem";

/// The weapon in the hand of the battle that opened the panel; 0 when there is none.
int WeaponInHand(const engine::Component& panel) {
    const engine::Ref<WeaponSysBattle> battlePanel = panel.GetComponent<WeaponSysBattle>();
    if (!battlePanel || !battlePanel->weaponSys || !battlePanel->weaponSys->view) return 0;
    const engine::Ref<Shooter>& shooter = battlePanel->weaponSys->view->shooter;
    return shooter ? shooter->WeaponId() : 0;
}

}  // namespace

// With order {1, 11, 14}, 11 in hand and only 1 owned, the result is {1, 11}; with 16 in hand and
// only 14 owned it is {16, 14}. An inHand of 0 is put first like any id the order lacks, so the
// caller has to drop ids without a record.
std::vector<int> ArsenalOf(const std::vector<int>& order, int inHand, const std::function<bool(int)>& owned) {
    std::vector<int> shown;
    if (std::ranges::find(order, inHand) == order.end()) shown.push_back(inHand);
    for (const int id : order) {
        // The weapon in hand is tested first, so ownership is not asked of it and a lent one stays
        // listed.
        if (id == inHand || owned(id)) shown.push_back(id);
    }
    return shown;
}

void WeaponSysItem::Describe(engine::Schema<WeaponSysItem>& schema) {
    schema.Field("weaponIcon", &WeaponSysItem::weaponIcon)
        .Field("weaponLevel", &WeaponSysItem::weaponLevel)
        .Field("weaponName", &WeaponSysItem::weaponName)
        .Field("choice", &WeaponSysItem::choice)
        .Field("equip", &WeaponSysItem::equip);
}

// Show uses all five references without testing them, so an unset one has to be caught here.
void WeaponSysItem::Validate() const {
    if (!weaponIcon || !weaponLevel || !weaponName || !choice || !equip) {
        throw engine::ContentError("a weapon cell needs its picture, grade, name and both marks");
    }
}

void WeaponSysItem::Show(const data::Weapon& weapon, bool inHand) {
    weaponIcon->SetSprite(engine::Resources::Load<engine::Sprite>(WeaponFigures::DiagramPath(weapon.id())));
    weaponLevel->SetSprite(engine::Resources::Load<engine::Sprite>(WeaponFigures::GradeSpritePath(weapon.grade())));
    // Has to follow SetSprite, because the size is taken from the sprite now set.
    weaponLevel->SetNativeSize();
    weaponName->SetText(weapon.name());
    choice->SetActive(inHand);
    equip->SetActive(inHand);
}

void WeaponSysList::Describe(engine::Schema<WeaponSysList>& schema) {
    schema.Field("rifleTitle", &WeaponSysList::rifleTitle)
        .Field("shotGunTitle", &WeaponSysList::shotGunTitle)
        .Field("content", &WeaponSysList::content);
}

// The titles may stay unset, since Start tests them; the cells have no other parent than content.
void WeaponSysList::Validate() const {
    if (!content) throw engine::ContentError("content must name where the weapons are listed");
}

void WeaponSysList::Start() {
    const data::WeaponType type = WeaponSystermEnter::weapon_Type;
    if (rifleTitle) rifleTitle->SetActive(type == data::Riflt);
    if (shotGunTitle) shotGunTitle->SetActive(type == data::Shotgun);

    const int inHand = WeaponInHand(*this);
    const auto& weapons = kestrix::DataService::Instance().weapons();
    // The orders also hold a weapon or two of another kind, which no practice level can be fought with.
    const std::function<bool(int)> owned = [&weapons, type](int id) {
        // The type test applies only to owned weapons; the one in hand is listed whatever its
        // type.
        const data::Weapon* weapon = weapons.Find(id);
        return weapon && weapon->weapontype() == type && PracticeProfile::State(id) == data::Own;
    };
    for (const int id : ArsenalOf(WeaponShowContrl::ShowOrder(type), inHand, owned)) {
        const data::Weapon* weapon = weapons.Find(id);
        if (!weapon) continue;
        const engine::Ref<engine::Object> cell = nudra::Utils::Spawn(kItemTemplate, content);
        // Every cell uses the same template, so one failed spawn ends the listing; cells already
        // made stay.
        if (!cell) return;
        cell->SetName(std::to_string(id));
        cell->GetComponent<WeaponSysItem>()->Show(*weapon, id == inHand);
    }
}
