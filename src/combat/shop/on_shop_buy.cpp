/*
 * Puts a newly bought gun on display between two mirrored particle fountains until either button
 * closes it. Start only connects the buttons; the gun, its name and the effects come from OnInit,
 * which the opener has to call. Close removes the gun and the display and gives the screen back to
 * the panel.
 */
#include "combat/shop/on_shop_buy.h"

#include "combat/shop/practice_main_panel.h"
#include "combat/shop/weapon_exhibition_data.h"
#include "data/records/Weapons.pb.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/object_utils.h"
#include "ui/widgets/shop_sound.h"

namespace {

constexpr float kSecondFountainDelay = 1;

}  // namespace

void OnShopBuy::Describe(engine::Schema<OnShopBuy>& schema) {
    schema.Field("btnContinue", &OnShopBuy::btnContinue)
        .Field("btnClose", &OnShopBuy::btnClose)
        .Field("weaponName", &OnShopBuy::weaponName)
        .Field("goFx", &OnShopBuy::goFx);
}

void OnShopBuy::Start() {
    btnContinue->onClick.Add(this, &OnShopBuy::Close);
    btnClose->onClick.Add(this, &OnShopBuy::Close);
}

void OnShopBuy::OnInit(engine::Ref<PracticeMainPanel> panel, const kestrix::data::Weapon& weapon) {
    PlayIfSoundOn(SoundEnum::UI_TIMERACE_ENTRYFEE);
    mainPanel = panel;
    // The canvas borrows the panel's camera, so the panel must exist here, although Close allows
    // for its having gone.
    GetComponentInChildren<engine::Canvas>()->SetWorldCamera(panel->GetCamera());
    weaponName->SetText(weapon.name());

    goWeapon = nudra::Utils::Spawn(WeaponExhibitionData::ModelPath(weapon.name()));
    const ModelData placement = WeaponExhibitionData::GetModelData(weapon.id(), ExhibitionModelType::MainPanelBuy);
    // Without a model, the name and the fountains still appear.
    if (goWeapon) placement.ApplyTo(*goWeapon->GetTransform());
    PlayEffects();
}

void OnShopBuy::PlayEffects() {
    // Under the display's root, which stands where the gun does: the mirror then runs through the gun.
    go_fx_left = engine::Instantiate(goFx, GetTransform());
    go_fx_right = engine::Instantiate(goFx, GetTransform());

    const engine::Vec3 place = go_fx_left->GetTransform()->LocalPosition();
    const engine::Vec3 turn = go_fx_left->GetTransform()->LocalEuler();
    // The right fountain mirrors the left across x: a left one at x = -2, turned 30 degrees about
    // y, gives a right one at x = 2, turned by -30.
    go_fx_right->GetTransform()->SetLocalPosition({-place.x, place.y, place.z});
    go_fx_right->GetTransform()->SetLocalEuler({turn.x, -turn.y, turn.z});

    go_fx_left->GetComponent<engine::ParticleSystem>()->Play();
    CallLater(kSecondFountainDelay, [this] { go_fx_right->GetComponent<engine::ParticleSystem>()->Play(); });
}

void OnShopBuy::Close() {
    // The gun is spawned without naming the display as its parent, so it is destroyed separately.
    engine::Destroy(goWeapon);
    engine::Destroy(GetObject());
    if (!mainPanel) return;

    mainPanel->SetWeaonShowOrHide(true);
    mainPanel->ChangeGuide();
}
