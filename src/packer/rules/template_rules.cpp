/*
 * Checks that what the tables name exists, and that screens and scenes carry the objects and
 * components they need. RowsNameResources goes through the packed tables and wraps each row in a
 * RowCheck, which turns a name into a resource path, looks it up and reports a failure under the
 * row's table and id. ScreensCarryTheirParts works on the trees instead: it finds objects by tag
 * or by the class name of a component, and reports through Require or the checker itself. Faults
 * are reported, not thrown, so one run can list many of them.
 */
#include <algorithm>

#include "data/common_defines.h"
#include "data/records/table_rows.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "gameplay/shooting/crosshairs_monitor.h"
#include "gameplay/targets/target_rules.h"
#include "packer/rules/battle_rules.h"
#include "packer/rules/packed_tables.h"

namespace packer {
namespace {

using engine::Object;
using engine::Ref;
using engine::Template;
using Tree = Checker::Tree;
namespace data = kestrix::data;

/// One row, and the resources that it names.
struct RowCheck {
    template <class Asset>
    void Names(std::string_view folder, const std::string& name) const {
        // An empty name means that the row asks for no such resource, so it is no fault here. A
        // column that must be filled needs a test of its own, as in CheckShape.
        if (QV::Data::CommonDefines::IsEmptyString(name)) return;
        const std::string path = std::string(folder) + name;
        if (engine::Resources::Exists<Asset>(path)) return;
        Report(fmt::format("there is no '{}'", path));
    }

    void Report(std::string_view problem) const {
        // A name "boom" that fails for an effect in row 7 of itemDatas is reported at
        // "tables/itemDatas" as "row 7: there is no 'Prefabs/Effect/boom'".
        checker.Report(fmt::format("tables/{}", table), fmt::format("row {}: {}", id, problem));
    }
    void Sound(const std::string& name) const { Names<engine::AudioClip>("Sound/", name); }
    void Effect(const std::string& name) const { Names<Template>("Prefabs/Effect/", name); }

    // Rows are built with braces, so the order of these fields matters. The checker is a reference
    // and the table's name a view: both must outlive the row, which is why rows are made on the
    // spot and not kept.
    Checker& checker;
    std::string_view table;
    int id;
};

void CheckItem(const RowCheck& row, const data::ItemData& item) {
    row.Names<Template>("Prefabs/PartsOfGun/", item.displaymodelprefab());
    // The model is looked up only for parts of guns; in items of other types this column is not
    // checked.
    if (item.itemtype() == data::PartOfGun) row.Names<Template>("Prefabs/PartsOfGun/", item.modelprefab());
    for (const std::string& effect : {item.guneffect(), item.uieffect(), item.sceneeffect()}) row.Effect(effect);
    row.Names<engine::Texture>("ScenesTextures/", item.glovetexname());
}

void CheckMonster(const RowCheck& row, const data::MonsterData& monster) {
    row.Sound(monster.showsound());
    row.Sound(monster.movesound());
    // This sound has no column of its own. Its name is made from the monster's id: 12 gives
    // "Sound/npc_gift_12".
    if (monster.deadevent() == data::UIAward) row.Sound(fmt::format("npc_gift_{}", monster.id()));
    row.Effect(monster.moveeffect());
    row.Names<Template>("Prefabs/Targets/", monster.dropuntarget());
}

void CheckSkills(Checker& checker, const data::GamePredata& game) {
    for (const auto& skill : game.skilldatas()) {
        const RowCheck row{checker, "skillDatas", skill.key()};
        // A skill can list several sounds and effects, and each is looked up by itself, so one row
        // may bring several reports.
        for (const std::string& sound : skill.value().skillsound()) row.Sound(sound);
        for (const std::string& effect : skill.value().skilleffect()) row.Effect(effect);
    }
    for (const auto& bullet : game.skillbulletdatas()) {
        const RowCheck row{checker, "skillBulletDatas", bullet.key()};
        row.Sound(bullet.value().hitsound());
        row.Effect(bullet.value().hiteffect());
    }
    for (const auto& buff : game.skillbuffdatas()) {
        const RowCheck row{checker, "skillBuffDatas", buff.key()};
        row.Sound(buff.value().soundname());
        row.Effect(buff.value().effectname());
    }
}

void CheckTargets(Checker& checker) {
    for (const auto& target : PackedRows<ProTargetDataFamily>(checker, "TargetData.cfg")) {
        const RowCheck row{checker, "TargetData", target->ID};
        // The column holds more than a template's name, so it is parsed first and only the
        // template's part is looked up.
        row.Names<Template>("Prefabs/Targets/", TargetRules::ParseResource(target->ResourceName).templateName);
    }
    for (const auto& effects : PackedRows<ProTargetEffectFamily>(checker, "TargetEffectData.cfg")) {
        const RowCheck row{checker, "TargetEffectData", effects->ID};
        row.Sound(effects->ActivateSoundName);
        row.Sound(effects->DeathSoundName);
    }
}

// The table's name serves twice: "Bow" is read from "Bow.cfg" and reported as "tables/Bow". A
// table that the content lacks yields no rows, and so no reports.
template <class Family>
void CheckEquipment(Checker& checker, const std::string& table, std::string_view folder) {
    for (const auto& piece : PackedRows<Family>(checker, table + ".cfg")) {
        RowCheck{checker, table, piece->ID}.Names<Template>(folder, piece->ResourceName);
    }
}

void CheckShape(const RowCheck& row, const ProFieldShapeDataCfg& shape) {
    row.Sound(shape.EnvSoundName);
    // Names would pass over an empty value in silence, so this column has its own test.
    if (QV::Data::CommonDefines::IsEmptyString(shape.AttendAnim)) row.Report("the shooter waits for an AttendAnim");
    // One column can hold several clips: "walk#aim" is looked up as "Prefabs/Environment/walk" and
    // "Prefabs/Environment/aim".
    for (const std::string& clip : engine::Split(shape.AttendAnim, '#')) {
        row.Names<engine::AnimationClip>("Prefabs/Environment/", clip);
    }
}

// The whole name of the component's type must match, so "GameLoaded" does not count as "Game". As
// the name is plain text, renaming a class means changing the strings here as well.
bool Has(const Object& node, std::string_view className) {
    return std::ranges::any_of(node.ComponentList(), [&](const auto& part) { return part->Type().name == className; });
}

// Counts objects, not components: two components of the class on one object count once.
int CountBelow(const Object& root, std::string_view className) {
    return static_cast<int>(std::ranges::count_if(root.Subtree(), [&](auto node) { return Has(*node, className); }));
}

// Gives the first object with the tag in the order of the subtree, or null if there is none, so
// callers must test the result before they use it.
Ref<Object> FindTagged(const Object& root, std::string_view tag) {
    const auto nodes = root.Subtree();
    const auto found = std::ranges::find_if(nodes, [&](auto node) { return node->Tag() == tag; });
    return found == nodes.end() ? nullptr : *found;
}

// Reports and returns, so the caller's later checks run even after a failure and must not rely on
// what was required here. The text of the problem is built by the caller whether or not it is
// needed.
void Require(Checker& checker, const Tree& tree, bool holds, std::string_view problem) {
    if (!holds) checker.Report(tree.source.path, problem);
}

void CheckSplash(Checker& checker, const Tree& splash) {
    const Ref<Object> global = FindTagged(*splash.root, "Global");
    // The name and the tag must be on the same object: the tag finds it, then its name is
    // compared.
    Require(checker, splash, global && global->Name() == "Global", "no object is named and tagged \"Global\"");
    for (const char* part : {"Global", "BGMusic", "FramerateController", "UIManager"}) {
        // If the object itself was not found, that has been reported above, and four more reports
        // about its parts would only bury it.
        Require(checker, splash, !global || Has(*global, part), fmt::format("\"Global\" lacks its {}", part));
    }
    for (const char* part : {"SoundController", "AdPerception"}) {
        // Two are as wrong as none.
        Require(checker, splash, CountBelow(*splash.root, part) == 1, fmt::format("there must be one {}", part));
    }
}

/// A button, the mask of a room change, or a card that its group fades in.
bool IsMeantToBeTouched(const engine::Graphic& picture) {
    // This must come first: a picture under the crosshairs stays a fault even if it also has a
    // button or a canvas group above it.
    if (picture.GetComponentInParent<CrosshairsMonitor>()) return false;
    return picture.Name() == "Mask" || picture.GetComponentInParent<engine::Button>() ||
           picture.GetComponentInParent<engine::CanvasGroup>();
}

void CheckCombatScreen(Checker& checker, const Tree& screen, int mostRooms) {
    // More cells than rooms are allowed; only too few are reported.
    Require(checker, screen, CountBelow(*screen.root, "UIRoom") >= mostRooms,
            fmt::format("the room strip needs {} cells, for the longest stage", mostRooms));
    for (const auto& picture : screen.root->GetComponentsInChildren<engine::Graphic>(true)) {
        // A picture passes if it takes no rays, if it is tagged "miss", or if it is there to be
        // touched.
        if (!picture->RaycastTarget() || picture->GetObject()->Tag() == "miss" || IsMeantToBeTouched(*picture))
            continue;
        checker.Report(screen, *picture, "a picture that takes rays blocks fire, unless it is tagged \"miss\"");
    }
}

int MostRooms(const data::GamePredata& game) {
    int most = 0;
    for (const auto& entry : game.stagedatas()) {
        const data::StageData& stage = entry.value();
        // Boss rooms add one however many the stage counts: 5 common, 2 award and 3 boss rooms
        // make 8.
        most = std::max(most, stage.commonroomcount() + stage.awardroomcount() + (stage.bossroomcount() > 0 ? 1 : 0));
    }
    return most;
}

}  // namespace

void RowsNameResources(Checker& checker) {
    const auto game = PackedGameData(checker);
    for (const auto& item : game.itemdatas()) CheckItem({checker, "itemDatas", item.key()}, item.value());
    for (const auto& weapon : game.weapons()) {
        const RowCheck row{checker, "weapons", weapon.key()};
        row.Names<Template>("Prefabs/", weapon.value().srcname());
        const bool onLadder = weapon.value().iscommon() && weapon.value().weapontype() == data::Machinegun;
        // A common machine gun needs a second template, found by its name and not by `srcname`.
        if (onLadder) row.Names<Template>("WeaponNew/", weapon.value().name());
    }
    for (const auto& monster : game.monsterdatas())
        CheckMonster({checker, "monsterDatas", monster.key()}, monster.value());
    CheckSkills(checker, game);
    CheckTargets(checker);
    CheckEquipment<ProBowFamilly>(checker, "Bow", "Prefabs/Bow/");
    CheckEquipment<ProArrowCfgFamilly>(checker, "Arrow", "Prefabs/Arrow/");
    CheckEquipment<ProCrossFireFamilly>(checker, "Crosshair", "Prefabs/Crosshairs/");
    for (const auto& room : game.roomdatas()) {
        const RowCheck row{checker, "RoomDatas", room.key()};
        row.Names<engine::Texture>("ScenesTextures/", room.value().restexturename());
    }
    for (const auto& build : game.roombuilddatas()) {
        const RowCheck row{checker, "roomBuildDatas", build.key()};
        for (const std::string& name : build.value().prefabnames()) row.Names<Template>("Prefabs/Targets/", name);
    }
    for (const auto& shape : PackedRows<ProFieldShapeFamliy>(checker, "FieldShapeData.cfg")) {
        CheckShape({checker, "FieldShapeData", shape->ID}, *shape);
    }
}

void ScreensCarryTheirParts(Checker& checker) {
    const int mostRooms = MostRooms(PackedGameData(checker));
    // No stages, or stages without rooms, give 0, and the screens are then not judged at all. This
    // also covers content that has no packed game data.
    if (mostRooms == 0) return;

    // A scene that is not found is passed over here; this rule judges only what is present.
    if (const Tree* splash = checker.FindScene("Splash")) CheckSplash(checker, *splash);
    if (const Tree* menus = checker.FindScene("Game")) {
        Require(checker, *menus, CountBelow(*menus->root, "GameLoaded") == 1 && CountBelow(*menus->root, "Game") == 0,
                "the menus' scene has one GameLoaded, and no Game");
    }
    for (const Tree& tree : checker.Trees()) {
        // Base trees are left out. The others are recognised by components on their root, not by
        // file name, and the three tests are independent, so one tree can be subject to several.
        if (tree.IsBase()) continue;
        if (Has(*tree.root, "PracticeShootView")) CheckCombatScreen(checker, tree, mostRooms);
        if (Has(*tree.root, "PausePanelManager")) {
            Require(checker, tree, CountBelow(*tree.root, "QuitVoiceSet") > 0, "the pause panel needs a QuitVoiceSet");
        }
        if (Has(*tree.root, "Shoot")) {
            const Ref<Object> rig = FindTagged(*tree.root, "amsound");
            // The null test guards the lookup of the component: a rig that is not found and a rig
            // without a ClipPlayer give the same report.
            Require(checker, tree, rig && rig->GetComponent<engine::ClipPlayer>(),
                    "the camera rig must be tagged \"amsound\" and have a ClipPlayer");
        }
    }
}

}  // namespace packer
