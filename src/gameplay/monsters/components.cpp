/*
 * Makes the monster code known to the rest of the game in one call: it registers the component
 * types with the engine and hands the monster body to `MonsterParts`.
 */
#include "gameplay/monsters/components.h"

#include "engine/scene/scene.h"
#include "gameplay/monsters/be_attack_controller.h"
#include "gameplay/monsters/boom_controller.h"
#include "gameplay/monsters/buff_manager.h"
#include "gameplay/monsters/debris.h"
#include "gameplay/monsters/enemy_controller.h"
#include "gameplay/monsters/enemy_ctrl.h"
#include "gameplay/monsters/enemy_pathfinding.h"
#include "gameplay/monsters/factory_plugin.h"
#include "gameplay/monsters/fence_obstacle_contrl.h"
#include "gameplay/monsters/gold_explod_controller.h"
#include "gameplay/monsters/hornet_controller.h"
#include "gameplay/monsters/monster_anim_controller.h"
#include "gameplay/monsters/monster_body.h"
#include "gameplay/monsters/n2_controller.h"
#include "gameplay/monsters/skill_bullet_controller.h"
#include "gameplay/monsters/skill_controller.h"
#include "gameplay/monsters/zombie.h"
#include "gameplay/monsters/zombie_ani_event.h"
#include "gameplay/monsters/zombie_be_attack_contrl.h"
#include "gameplay/targets/monster_parts.h"

void RegisterMonsterComponents() {
    // The types are template arguments, so a new one needs its header included above as well.
    // `ColliderInfo` and `PathPointInfo` have no header of their own name here and come in through
    // the others.
    engine::RegisterComponents<BeAttackController, BoomController, BuffManager, ColliderInfo, Debris, EnemyController,
                               EnemyCtrl, EnemyPathfinding, FactoryPlugin, FenceObstacleContrl, GoldExplodController,
                               HornetController, MonsterAnimController, N2Controller, PathPointInfo,
                               SkillBulletController, SkillController, Zombie, ZombieAniEvent, ZombieBeAttackContrl>();
    // Only an address is passed, so the object behind `MonsterBody()` has to live as long as
    // `MonsterParts` uses it.
    MonsterParts::Set(&MonsterBody());
}
