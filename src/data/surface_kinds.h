#pragma once

/// What a surface is made of. A collider's tag names it.
enum class EnvMaterials {
    None,
    grass,
    rock,
    wood,
    wood_big,
    metal,
    concrete,
    sand,
    cloth,
    brick,
    wood_big_Shot_gun,
    wood_big_crossBow,
    Zombie_Fire,
    miss,
    Max,
};

/// What kind of thing a shot met. The object's layer names it.
enum class HitObjectType { None, Ground, Wall, Target, Door, Max };
