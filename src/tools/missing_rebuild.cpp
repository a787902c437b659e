/*
 * Puts back shaders, meshes and animation clips that loaded objects lack, and lists beforehand
 * which of the needed assets a folder does not hold. Fields and effects have their fixes in the
 * code, by name and path; targets have theirs in two tables that are read on first use. Bundles
 * and the hidden objects made from them stay in pools until Clean drops them together with the
 * tables. FindMissingAssets follows the same naming rules as the target repairs, but reads tables
 * and opens bundles of its own, so it leaves the pools alone.
 */
#include "tools/missing_rebuild.h"

#include <algorithm>
#include <filesystem>

#include "data/config_proxies.h"
#include "data/loading/asset_bundle.h"
#include "data/loading/res_loader_mgr.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"

namespace QV::Missing {
namespace {

using engine::Object;
using engine::Ref;
using Loader::AssetBundle;
using Loader::Resource;

constexpr std::string_view kTransparent = "ETC+Alpha/Unlit/Transparent";

// The name has to be in lower case: FixesOf lowers the name it is asked for and compares it
// exactly, so an entry with a capital letter would not be found.
struct Fixes {
    std::string_view name;
    std::vector<MissingFieldSuit> suits;
};

// Built at the first call and kept until the program ends, so the returned reference stays good.
// The paths are looked up in the scene by Field_Missing.
const std::vector<Fixes>& FieldFixes() {
    static const std::vector<Fixes> fixes = {
        {"london", {{"London/London/Object043", std::string(kTransparent)}}},
        {"field", {{"field/Object1070", std::string(kTransparent)}}},
        {"city", {{"back03/Object001", std::string(kTransparent)}}},
        {"archery", {{"Archery/Archery/Archery_alpha", "ETC+Alpha/Unlit/Transparent Cutout"}}},
        {"citynight", {{"citynight/Object990", std::string(kTransparent)}}},
        {"forest",
         {{"huntingzone/Dummy_huntingzone/Cylinder023", std::string(kTransparent)},
          {"huntingzone/Dummy_huntingzone/Object1004", std::string(kTransparent)}}},
    };
    return fixes;
}

// Unlike those of the fields, these paths start below the effect's own object, which the caller of
// MakeUp passes in.
const std::vector<Fixes>& EffectFixes() {
    static const std::vector<Fixes> fixes = {
        {"environment_effect_raindrop", {{"rain_drop", "Mobile/Particles/Multiply"}}},
        {"environment_effect_rainstorm", {{"rain/fog", "Particles/Additive (Soft)"}}},
    };
    return fixes;
}

// The whole name has to match, not a part of it: CityNight finds citynight and not city. A name
// without an entry gives an empty optional, which the MakeUp methods treat as an empty list.
std::optional<std::vector<MissingFieldSuit>> FixesOf(const std::vector<Fixes>& fixes, std::string_view name) {
    const std::string lower = engine::ToLower(name);
    const auto found = std::ranges::find(fixes, lower, &Fixes::name);
    if (found == fixes.end()) return std::nullopt;
    return found->suits;
}

/// A shader that the package does not have would leave the object undrawn: it keeps the one it has.
void SetShader(const std::shared_ptr<engine::Material>& material, const std::string& shaderName) {
    if (!material) return;
    if (const auto shader = engine::Shader::Find(shaderName)) {
        // The change is made on the material itself, so whatever else uses the same material shows
        // the new shader too.
        material->SetShader(shader);
    } else {
        engine::Log::Warning("There is no shader {}", shaderName);
    }
}

// Passes a null object or a path that leads nowhere on as null, so callers need only one test
// after the whole chain.
Ref<Object> ChildAt(const Ref<Object>& obj, std::string_view path) {
    if (!obj) return nullptr;
    const auto child = obj->GetTransform()->Find(path);
    return child ? child->GetObject() : nullptr;
}

/// The rebuild tables of the writable root, read when first asked for.
struct Tables {
    Data::TargetMissingProxy targets;
    Data::TargetAnimMissingProxy clips;
};
// Null until a target is first repaired and again after Clean. The rows that the repairs point to
// live in here, so a row pointer must not be kept across Clean.
std::unique_ptr<Tables> tables;

// Reads both tables together, whichever of them is asked for first.
Tables& LoadedTables() {
    if (!tables) {
        tables = std::make_unique<Tables>();
        tables->targets.loadFromConfig();
        tables->clips.loadFromConfig();
    }
    return *tables;
}

// The two parts of a target's name around the @: CmsDefault and TargetRiseUp for
// CmsDefault@TargetRiseUp.
struct TargetName {
    std::string group, asset;
};

// Gives both parts or nothing, so a name that lacks one of them is passed over by the repairs
// rather than looked up by half.
std::optional<TargetName> Split(std::string_view targetName) {
    const auto group = SceneUtils::findDefaultHandle(targetName);
    const auto asset = SceneUtils::findAssetName(targetName);
    if (!group || !asset) return std::nullopt;
    return TargetName{*group, *asset};
}

// Looks up by the shared key and not by the full name: CmsPlate@PlateSmall_Red leads to the row
// PlateBig_Blue. Null when the name does not split or the table has no such row.
const Target_Missing_Config* RowOf(const Data::TargetMissingProxy& rows, std::string_view targetName) {
    const auto name = Split(targetName);
    return name ? rows.get(Target_Missing::getHandler(name->asset, name->group)) : nullptr;
}

// Without the extension, as the loader is given it; FindMissingAssets builds its paths itself and
// adds .ab there.
std::string BundleFile(std::string_view name) {
    return "Target/" + std::string(name);
}

// Both sides are lowered, so a name that differs from the bundle's only in case still counts as
// present.
bool Has(const AssetBundle& bundle, std::string_view asset) {
    const std::string lower = engine::ToLower(asset);
    return std::ranges::any_of(bundle.Names(Resource<engine::Template>::kKind),
                               [&](const std::string& name) { return engine::ToLower(name) == lower; });
}

}  // namespace

std::optional<std::vector<MissingFieldSuit>> Field_Missing::getMissing(std::string_view fieldName) {
    return FixesOf(FieldFixes(), fieldName);
}

void Field_Missing::MakeUp(std::string_view fieldName) {
    // The loop runs over the vector that value_or returns by value, which lives as long as the
    // loop. Dereferencing the temporary optional instead would leave the loop with a destroyed
    // vector. A field without fixes gives an empty list, and nothing happens.
    for (const MissingFieldSuit& suit : getMissing(fieldName).value_or(std::vector<MissingFieldSuit>{})) {
        // Searches the scene and not below a given object, so the field has to be in the scene by
        // now. A part that is not found, or has no mesh renderer, is skipped and the others are
        // still repaired.
        const Ref<Object> found = engine::FindObject(suit.GoInHierarchy);
        const auto renderer = found ? found->GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer) SetShader(renderer->SharedMaterial(), suit.ShaderName);
    }
}

std::optional<std::vector<MissingFieldSuit>> Env_Missing_Rebuild::getHandler(std::string_view effectName) {
    if (effectName.empty()) return std::nullopt;
    return FixesOf(EffectFixes(), effectName);
}

// Works like the repair of fields, but below the given object and on the materials of particle
// systems. A null object is harmless, since ChildAt passes it on as null.
void Env_Missing_Rebuild::MakeUp(std::string_view effectName, Ref<Object> obj) {
    for (const MissingFieldSuit& suit : getHandler(effectName).value_or(std::vector<MissingFieldSuit>{})) {
        const Ref<Object> child = ChildAt(obj, suit.GoInHierarchy);
        const auto particles = child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
        if (particles) SetShader(particles->SharedMaterial(), suit.ShaderName);
    }
}

// Gives the key of a target's row in the mesh and shader table. The targets of the five groups
// listed here share one row for each group: CmsBarrel@Barrel_Move comes to Barrel and
// CmsDistancesign@30 to Distance. For the other groups the asset is the key, so CmsBottle@Bottle02
// has the row Bottle02.
std::string Target_Missing::getHandler(std::string_view asset, std::string_view group) {
    static const std::map<std::string_view, std::string_view> shared = {
        {"CmsDistancesign", "Distance"}, {"CmsEtc", "DollWoodman"},         {"CmsBarrel", "Barrel"},
        {"CmsPlate", "PlateBig_Blue"},   {"CmsMatryoshka", "Matryoshka_1"},
    };
    const auto found = shared.find(group);
    return std::string(found == shared.end() ? asset : found->second);
}

// Opens a bundle once and answers from the pool afterwards. The result may be null, which Pooled
// accepts.
std::shared_ptr<AssetBundle> Target_Missing::Bundle(const std::string& fileName) {
    const auto pooled = AssetPool.find(fileName);
    if (pooled != AssetPool.end()) return pooled->second;
    const std::string path = ResLoaderMgr::getBasePath(BundleFile(fileName));
    if (!std::filesystem::exists(path)) {
        engine::Log::Warning("The bundle {} is missing: what it holds is not made up", path);
        // The null is pooled too, so the warning comes once and not for each mesh or clip that
        // needs the bundle. A file that turns up later is noticed only after Clean.
        return AssetPool[fileName] = nullptr;
    }
    return AssetPool[fileName] = ResLoaderMgr::Instance().loadOnlyAb(BundleFile(fileName));
}

// The pool goes by the asset's name alone, so names have to be unique across the bundles used
// here: a second bundle's asset of the same name would give the object of the first. A failed load
// is pooled as null and is not tried again before Clean.
Ref<Object> Target_Missing::Pooled(const std::shared_ptr<AssetBundle>& bundle, const std::string& assetName) {
    const auto pooled = GoPool.find(assetName);
    if (pooled != GoPool.end()) return pooled->second;
    const auto asset = bundle ? Resource<Object>::From(bundle->LoadAsset(Resource<Object>::kKind, assetName)) : nullptr;
    const Ref<Object> made = asset ? engine::Instantiate(asset) : nullptr;
    // The object only holds its mesh or clip for others to use and must not show up in the scene
    // itself.
    if (made) made->SetActive(false);
    return GoPool[assetName] = made;
}

// Fills the pools and changes no target: for each mesh of the row the bundle is opened and a
// hidden object made, and both then stay loaded. The results of Pooled are dropped because the
// pools keep them.
void Target_Missing::MakeUpMesh(std::string_view targetName) {
    if (targetName.empty()) return;
    const Target_Missing_Config* row = RowOf(LoadedTables().targets, targetName);
    if (!row) return;
    for (const Target_Missing_Mesh& mesh : row->mesh) Pooled(Bundle(mesh.mesh_asset_file), mesh.mesh_asset_name);
}

void Target_Missing::MakeUpShader(std::string_view targetName, Ref<Object> obj) {
    if (targetName.empty() || !obj) return;
    const Target_Missing_Config* row = RowOf(LoadedTables().targets, targetName);
    if (!row) return;
    for (const Target_Missing_Shader& entry : row->shader) {
        const Ref<Object> child = ChildAt(obj, entry.go_Hierarchy);
        // A path that this object lacks skips one entry only. Targets of a group share a row, so
        // not each path need exist in each of them.
        if (!child) continue;
        // The table tells which kind of renderer to look for. The skinned one is converted so that
        // both branches have one type and the repair below is the same for both.
        const Ref<engine::MeshRenderer> renderer =
            entry.mode == Render_Enum::Skinned_Mesh_Render
                ? Ref<engine::MeshRenderer>(child->GetComponent<engine::SkinnedMeshRenderer>())
                : child->GetComponent<engine::MeshRenderer>();
        if (renderer) SetShader(renderer->SharedMaterial(), entry.shader_name);
    }
}

// Gives the object its clips and starts them. Here the row goes by the full target name, without
// the sharing of getHandler, so CmsPlate@PlateSmall_Red needs a row of its own. The clips come
// from the bundle of the target's group, by way of the hidden objects that carry them.
void Target_Missing::MakeUpAnimation(std::string_view targetName, Ref<Object> obj) {
    const Missing_Anim_Config* row = LoadedTables().clips.get(std::string(targetName));
    const auto name = Split(targetName);
    if (!row || !name || !obj) return;
    // The two lists belong together by position. When they differ in length the rest of the longer
    // one is ignored: three clips and two paths give two steps.
    const std::size_t count = std::min(row->asset_makeup.size(), row->gohierarchy_missing_anim.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& path = row->gohierarchy_missing_anim[i];
        const std::string& clipAsset = row->asset_makeup[i];
        // The mark keeps the place of a path that needs no clip. With the clips # and swing and
        // the paths a and b, only b gets one; leaving the # out of the table would move swing to
        // a.
        if (clipAsset == "#") continue;

        // The bundle is named after the group in lower case, so a clip for CmsBottle@Bottle01
        // comes from Target/cmsbottle. The pooled object is only the carrier: its clip player's
        // default clip is what the target gets.
        const Ref<Object> holder = Pooled(Bundle(engine::ToLower(name->group)), clipAsset);
        const auto source = holder ? holder->GetComponent<engine::ClipPlayer>() : nullptr;
        const auto clip = source ? source->DefaultClip() : nullptr;
        if (!clip) continue;

        // A path may carry two marks. @add# means that the place gets a new clip player, and is
        // cut out before the search: @add#body/arm adds one to body/arm. @root means the target
        // object itself, whatever else the path says. Without @add# the place must already have a
        // player, or the step is skipped.
        const bool adds = path.find("@add#") != std::string::npos;
        const Ref<Object> place =
            path.find("@root") != std::string::npos ? obj : ChildAt(obj, engine::ReplaceAll(path, "@add#", ""));
        if (!place) continue;
        const Ref<engine::ClipPlayer> player =
            adds ? place->AddComponent<engine::ClipPlayer>() : place->GetComponent<engine::ClipPlayer>();
        if (!player) continue;

        // Set before the clip is handed over, so the player gets a clip that loops.
        clip->wrap = engine::WrapMode::Loop;
        player->SetDefaultClip(clip);
        // Registered under the asset's name, which is the name that Play below asks for, so this
        // has to come first.
        player->AddClip(clip, clipAsset);
        // The pose is put right before the clip starts. With several clips this runs once for
        // each; the later runs set the same values and no longer find the part that the first one
        // renamed.
        setTransform(targetName, obj);
        player->Play(clipAsset);
    }
}

// Corrects the pose of two targets and leaves all others as they are. Each part is looked up
// separately and skipped when absent, so an object that has only some of them is still corrected
// as far as it goes.
void Target_Missing::setTransform(std::string_view targetName, Ref<Object> obj) {
    const auto name = Split(targetName);
    if (!name || !obj) return;
    const auto transform = obj->GetTransform();
    if (name->asset == "MoveTargetCircleWave") {
        if (const auto dummy = transform->Find("move_target_B03/Dummy001")) {
            dummy->SetLocalEuler({0, 0, 0});
            // Searched below the dummy just found, so this part is left alone when the dummy is
            // missing.
            if (const auto small = dummy->Find("move target_B_S")) {
                small->SetLocalEuler({-90, 0, 0});
                small->SetLocalPosition({0, 0, 0});
            }
        }
        if (const auto big = transform->Find("move_target_B03/move target_B")) big->SetLocalPosition({0, 9, 0});
    } else if (name->asset == "StageMoveTargeWaveLeftRight") {
        // The path holds the old name, so the rename works once; a later call finds nothing here.
        // The parent, looked up next by its own path, is not affected by it.
        if (const auto inner = transform->Find("move target_B04/target_B_moving04/target_C_moving")) {
            inner->GetObject()->SetName("target_B_moving");
        }
        if (const auto moving = transform->Find("move target_B04/target_B_moving04")) {
            moving->SetLocalEuler({-90, 90, 0});
            // The negative height mirrors the part. Rotation, scale and position are set to fixed
            // values and not changed by steps, so a repeated call does not add up.
            moving->SetLocalScale({1, -1, 1});
            moving->SetLocalPosition({-9, 2.5f, 9.65f});
        }
    }
}

// Resets everything that was loaded on demand. The next repair reads the tables again and tries
// afresh the bundles and assets that were pooled as null.
void Target_Missing::Clean() {
    AssetPool.clear();
    GoPool.clear();
    tables.reset();
}

// Goes through the known targets and gives one line of text for each asset that a repair would ask
// for in vain. It looks only into the given folder, makes no objects and returns an empty list
// when all is there.
std::vector<std::string> FindMissingAssets(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path config = fs::path(folder) / "ReadWritePath/Config";
    Data::TargetMissingProxy targets;
    Data::TargetAnimMissingProxy clips;
    Data::TargetMissingProxy::Container targetRows;
    Data::TargetAnimMissingProxy::Container clipRows;
    // A missing table counts as one without rows, so a folder that needs no repairs passes. A
    // table that is there but cannot be read in full throws, because a report from half a table
    // would look complete.
    if (fs::exists(config / "TargetMissing.cfg") && !targets.readFile(config / "TargetMissing.cfg", targetRows)) {
        throw std::runtime_error((config / "TargetMissing.cfg").string() + " holds a line that is no row");
    }
    if (fs::exists(config / "TargetAnimMissing.cfg") && !clips.readFile(config / "TargetAnimMissing.cfg", clipRows)) {
        throw std::runtime_error((config / "TargetAnimMissing.cfg").string() + " holds a line that is no row");
    }

    std::map<std::string, std::shared_ptr<AssetBundle>> opened;
    // Opens each bundle once, under its full path, and remembers failures as null too. The callers
    // test for null, which means either that the file is absent or that it could not be opened.
    const auto bundle = [&](std::string_view name) {
        const std::string file = (fs::path(folder) / ("Target/" + std::string(name) + ".ab")).string();
        const auto found = opened.find(file);
        return found != opened.end() ? found->second
                                     : opened[file] = fs::exists(file) ? AssetBundle::Open(file) : nullptr;
    };

    std::vector<std::string> missing;
    for (const std::string_view target : TargetNames()) {
        const std::string file = engine::ToLower(target);
        if (!fs::exists(fs::path(folder) / ("Target/" + file + ".ab"))) continue;
        const auto name = Split(target);
        // The file is known to exist here, so a null means that it could not be opened. What the
        // target needs beyond it is then not examined.
        if (!bundle(file)) {
            missing.push_back(fmt::format("{}: its bundle Target/{}.ab is damaged", target, file));
            continue;
        }
        // Uses the same key as the repair and so finds the same row. Targets that share a row each
        // report its missing meshes, so one absent mesh can bring several lines.
        if (const Target_Missing_Config* row = targetRows.Find(Target_Missing::getHandler(name->asset, name->group))) {
            for (const Target_Missing_Mesh& mesh : row->mesh) {
                const auto meshes = bundle(mesh.mesh_asset_file);
                // Null covers an absent bundle and a damaged one alike. Each mesh of the row that
                // lies in it gets a line, even when they all name the same bundle.
                if (!meshes) {
                    missing.push_back(fmt::format("{}: the bundle Target/{}.ab", target, mesh.mesh_asset_file));
                } else if (!Has(*meshes, mesh.mesh_asset_name)) {
                    missing.push_back(fmt::format("{}: the mesh {} in Target/{}.ab", target, mesh.mesh_asset_name,
                                                  mesh.mesh_asset_file));
                }
            }
        }
        // As in MakeUpAnimation, the row goes by the full name and the clips are sought in the
        // bundle of the group.
        if (const Missing_Anim_Config* row = clipRows.Find(std::string(target))) {
            const std::string group = engine::ToLower(name->group);
            for (const std::string& clip : row->asset_makeup) {
                // A mark that no clip is wanted at this position, not the name of an asset.
                // Without this test it would be reported as missing.
                if (clip == "#") continue;
                const auto clipsBundle = bundle(group);
                if (!clipsBundle) {
                    missing.push_back(fmt::format("{}: the bundle Target/{}.ab of its clips", target, group));
                } else if (!Has(*clipsBundle, clip)) {
                    missing.push_back(fmt::format("{}: the clip {} in Target/{}.ab", target, clip, group));
                }
            }
        }
    }
    return missing;
}

// The targets that FindMissingAssets goes through, in the order of its report. Each name needs a
// group and an asset around the @, because the check uses both parts without testing that the
// split worked. A target left out here can still be repaired, but its missing assets are not
// reported.
const std::vector<std::string_view>& TargetNames() {
    static const std::vector<std::string_view> names = {
        "CmsDefault@TargetDefault",
        "CmsDefault@TargetDefault_Small",
        "CmsDefault@TargetDefault_tutorial_x10",
        "CmsDefault@TargetRiseUp",
        "CmsDefault@MoveTargetCircleWave",
        "CmsDefault@PendulumTarget",
        "CmsDefault@Target08",
        "CmsDefault@Target10",
        "CmsDefault@Target11",
        "CmsDefault@Target12",
        "CmsBalloon@BalloonTarget",
        "CmsDefault@StageMoveTargeWaveLeftRight",
        "CmsBalloon@BaloonTargetRed",
        "CmsDefault@TargetSingle",
        "CmsDefault@TargetDefaultDrone",
        "CmsBingo@TargetBingo",
        "CmsDefault@LineBingoTarget",
        "CmsBingo@TargetBingo_small",
        "CmsDefault@StageMoveTargetLeftRight",
        "CmsDefault@StageMoveTargetUpDown",
        "CmsDefault@StageMoveTargetCircle",
        "CmsBalloon@BaloonTarget",
        "CmsDefault@PendulumTarget_New",
        "CmsBalloon@BalloonStageRed",
        "CmsBalloon@BalloonStageBlue",
        "CmsBalloon@DollBalloonRed",
        "CmsEtc@DollWoodman",
        "CmsBottle@Bottle01",
        "CmsBottle@Bottle02",
        "CmsBottle@Bottle03",
        "CmsBottle@Bottle04",
        "CmsBottle@Bottle05",
        "CmsBottle@Bottle06",
        "CmsBottle@Bottle07",
        "CmsBarrel@Barrel",
        "CmsDefault@FruitApple",
        "CmsDefault@FruitMelon",
        "CmsDefault@FruitOrange",
        "CmsDefault@FruitPear",
        "CmsDefault@FruitPineapple",
        "CmsBarrel@Barrel_Move",
        "CmsEtc@Table",
        "CmsDefault@FruitCoconut",
        "CmsEtc@Rock",
        "CmsBarrel@Barrel_Large_2X",
        "CmsMatryoshka@Matryoshka_1",
        "CmsMatryoshka@Matryoshka_2",
        "CmsMatryoshka@Matryoshka_3",
        "CmsMatryoshka@Matryoshka_4",
        "CmsMatryoshka@Matryoshka_5",
        "CmsPlate@PlateBig_Blue",
        "CmsPlate@PlateBig_Green",
        "CmsPlate@PlateBig_Navy",
        "CmsPlate@PlateBig_Orange",
        "CmsPlate@PlateBig_Purple",
        "CmsPlate@PlateBig_Red",
        "CmsPlate@PlateBig_Yellow",
        "CmsPlate@PlateNormal_Blue",
        "CmsPlate@PlateNormal_Green",
        "CmsPlate@PlateNormal_Navy",
        "CmsPlate@PlateNormal_Orange",
        "CmsPlate@PlateNormal_Purple",
        "CmsPlate@PlateNormal_Red",
        "CmsPlate@PlateNormal_Yellow",
        "CmsPlate@PlateSmall_Blue",
        "CmsPlate@PlateSmall_Green",
        "CmsPlate@PlateSmall_Navy",
        "CmsPlate@PlateSmall_Orange",
        "CmsPlate@PlateSmall_Purple",
        "CmsPlate@PlateSmall_Red",
        "CmsPlate@PlateSmall_Yellow",
        "CmsDefault@WindmillStand",
        "CmsDefault@WindmillHead",
        "CmsDefault@Target_bone",
        "CmsDefault@Ball_Soccer",
        "CmsPole@WoodenPole",
        "CmsPole@WoodenPoleStone",
        "CmsDistancesign@30",
        "CmsDistancesign@40",
        "CmsDistancesign@50",
        "CmsDistancesign@60",
        "CmsDistancesign@70",
        "CmsDistancesign@80",
        "CmsDistancesign@90",
        "CmsDistancesign@100",
        "CmsDistancesign@110",
        "CmsDistancesign@120",
        "CmsDistancesign@130",
        "CmsDistancesign@140",
        "CmsDistancesign@150",
        "CmsBox@Box",
        "CmsDefault@TargetDrone",
        "CmsDefault@SoccerBall",
        "CmsPin@BowlPin",
        "CmsDefault@TargetDrone_1",
        "CmsDefault@FruitApple_Pendulum",
        "CmsDefault@FruitMelon_Pendulum",
        "CmsDefault@FruitOrange_Pendulum",
        "CmsDefault@FruitPear_Pendulum",
        "CmsDefault@FruitPineapple_Pendulum",
        "CmsDefault@FruitPendulun_Bone",
        "CmsBottle@Mground",
        "CmsBottle@MgroundBone",
        "CmsDistancesign@160",
        "CmsDistancesign@170",
        "CmsDistancesign@180",
        "CmsDistancesign@190",
        "CmsDistancesign@200",
        "CmsDistancesign@210",
        "CmsDistancesign@220",
        "CmsDistancesign@230",
        "CmsDistancesign@240",
        "CmsDistancesign@250",
        "CmsAnimal@HuntBear",
        "CmsAnimal@HuntRabbit",
        "CmsAnimal@HuntDeer",
        "CmsAnimal@SingleBear",
        "CmsAnimal@SingleRabbit",
        "CmsAnimal@SingleDeer",
        "CmsAnimal@HuntRhino",
        "CmsAnimal@HuntBird",
        "CmsAnimal@HuntBirdandRabbit",
        "CmsAnimal@HuntLion",
    };
    return names;
}

}  // namespace QV::Missing
