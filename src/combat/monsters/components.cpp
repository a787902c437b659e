/*
 * Registers the component types of the monster folder with the engine in one call, and then gives
 * MonsterParts the object behind MonsterBody(). Nothing else happens here, so a component type
 * missing from the list is not registered by this function.
 */
#include "combat/monsters/components.h"

#include "combat/monsters/be_attack_controller.h"
#include "combat/monsters/boom_controller.h"
#include "combat/monsters/buff_manager.h"
#include "combat/monsters/debris.h"
#include "combat/monsters/enemy_controller.h"
#include "combat/monsters/enemy_ctrl.h"
#include "combat/monsters/factory_plugin.h"
#include "combat/monsters/fence_obstacle_contrl.h"
#include "combat/monsters/gold_explod_controller.h"
#include "combat/monsters/hornet_controller.h"
#include "combat/monsters/monster_anim_controller.h"
#include "combat/monsters/monster_body.h"
#include "combat/monsters/n2_controller.h"
#include "combat/monsters/skill_bullet_controller.h"
#include "combat/monsters/skill_controller.h"
#include "combat/monsters/zombie.h"
#include "combat/monsters/zombie_ani_event.h"
#include "combat/monsters/zombie_be_attack_contrl.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/monster_parts.h"

void RegisterMonsterComponents() {
    // The template takes the types themselves, which is why each one's header is included above; a
    // new component needs both its include and its entry here.
    engine::RegisterComponents<BeAttackController, BoomController, BuffManager, ColliderInfo, Debris, EnemyController,
                               EnemyCtrl, FactoryPlugin, FenceObstacleContrl, GoldExplodController, HornetController,
                               MonsterAnimController, N2Controller, SkillBulletController, SkillController, Zombie,
                               ZombieAniEvent, ZombieBeAttackContrl>();
    // An address is passed, so MonsterBody() has to yield an object that exists beyond this
    // expression.
    MonsterParts::Set(&MonsterBody());
}
