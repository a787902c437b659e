/*
 * Copies the image's material once at the start, then writes the colour into that copy in every
 * late update.
 */
#include "framework/scene_tools/change_ui_color.h"

#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace nudra {

void ChangeUIColor::Describe(engine::Schema<ChangeUIColor>& schema) {
    schema.Field("color", &ChangeUIColor::color);
}

void ChangeUIColor::Start() {
    mImage = GetComponent<engine::Image>();
    const auto shared =
        mImage->GetMaterial() ? mImage->GetMaterial() : engine::Resources::Load<engine::Material>("Materials/Sprite");
    // A material may be shared, and writing the colour into the shared one would tint everything
    // else that uses it.
    mImage->SetMaterial(shared->Copy());
}

void ChangeUIColor::LateUpdate() {
    if (mImage) mImage->GetMaterial()->SetColor(engine::Material::kMainColor, color);
}

}  // namespace nudra
