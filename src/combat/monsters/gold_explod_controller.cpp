/*
 * Sets the assigned transform to height 0 when the component starts, keeping x and z: (3, 5, 7)
 * becomes (3, 0, 7).
 */
#include "combat/monsters/gold_explod_controller.h"

#include "engine/scene/scene.h"

void GoldExplodController::Describe(engine::Schema<GoldExplodController>& schema) {
    schema.Field("goldCollison", &GoldExplodController::goldCollison);
}

void GoldExplodController::Start() {
    if (!goldCollison) return;
    const engine::Vec3 position = goldCollison->Position();
    goldCollison->SetPosition({position.x, 0, position.z});
}
