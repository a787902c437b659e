#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

enum class MaterialTypeEnum { Plaster, Metall, Folliage, Rock, Wood, Brick, Concrete, Dirt, Glass, Water };

/// Notes what an object is made of. Impacts go by the collider's tag, not by this.
class MaterialType : public engine::Component {
public:
    static void Describe(engine::Schema<MaterialType>& schema) {
        schema.Field("TypeOfMaterial", &MaterialType::TypeOfMaterial);
    }

    MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;
};
