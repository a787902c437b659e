#pragma once

#include <functional>
#include <map>
#include <string>

#include "data/data_core.h"
#include "data/loading/equip_path.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"

struct ProFieldDataCfg;
struct ProFieldShapeDataCfg;
enum class GameType;
class PlayerInfo;

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace kestrix::data {
class Level;
enum WeaponType : int;
}  // namespace kestrix::data

/// Turns the chosen parameters into a running battle, and keeps the objects that outlast one. A load that cannot
/// succeed is logged, closes the loading screen, releases the start guard and returns to the menus.
class StaticObjectManager {
public:
    /// A configuration table.
    template <class T>
    static T* Proxy() {
        return QV::Data::DataCore::Instance().getConfigProxy<T>();
    }

    enum class CacheStatus { Create, Cached };
    enum class LoadMethod { Prefab, BakedScene, AssetBundle };

    /// Returns at once. A combat stage's rooms must have been drawn: see `LevelStart`.
    static void LoadBattleField(int levelId, GameType gametype);
    /// The target-practice load for a tool, which runs it itself.
    static engine::Routine LoadFieldBeforeJumpSceneForEditor(LoadMethod loadMethod, std::string shapeRscName,
                                                             std::string weaponSrc,
                                                             kestrix::data::WeaponType weaponType,
                                                             const kestrix::data::Level* curLevel);
    /// Opens the loading screen and loads a field into `goField`. Throws when there is no such field.
    static engine::Routine PreLoadField(LoadMethod method, std::string shootSceneName);
    /// The same with next to no wait for the screen, and with a scene's progress reported.
    static engine::Routine preLoadField(const ProFieldShapeDataCfg* fieldShapeCfg);
    /// The weapon that a level of that type lends: the loan shotgun until it is owned, else the one in use, else the
    /// first of the type. Nothing is saved. Throws when there is none.
    static int PracticeWeapon(kestrix::data::WeaponType type);
    /// Gives up a battle that cannot be loaded or go on.
    static void Abandon(const std::string& reason);
    /// Forgets the kept field, and hides it until a battle needs it again.
    static void safeFree();
    /// Hides the kept field as soon as the menus' scene is the active one. It stays kept, for the next battle on it.
    static void HideFieldInMenus();

    /// Shows the kept arm or bow, if there is one. `Crosshair` stands for the bow too.
    static bool activeReused(EquipType type);
    /// Before a battle is left: takes the arm and the bow out of its scene, and hides them.
    static void safeReuse();
    /// Changes the weapon in the middle of a battle. The callback gets false when another swap is running, or when the
    /// weapon cannot be loaded.
    static engine::Routine SwapWeapon(int weaponId, std::function<void(bool)> callback);
    /// Gives a crosshair the placement that the weapon in hand asks for.
    static void UpdateCrosshairPos(engine::Ref<engine::Transform> crosshairTrans);

    /// For the widgets that show the clip: the player holds the new weapon.
    static inline engine::Event<PlayerInfo&> weaponSwapped;

    /// The weapon of the target-practice battle loaded last. It is never saved.
    static inline int practiceWeaponId = 0;
    static inline int RecordFrameRate = 0;
    static inline CacheStatus cacheStatus = CacheStatus::Create;

    /// The field, or in combat the present room's "GoField".
    static inline engine::Ref<engine::Object> goField;
    static inline engine::Ref<engine::Object> goArm, goBow, goCrossHair;
    /// By weapon id, for one battle.
    static inline std::map<int, engine::Ref<engine::Object>> muzzleEffectDic, muzzleBulletEffectDic;

private:
    static inline bool isSwaping = false;
};
