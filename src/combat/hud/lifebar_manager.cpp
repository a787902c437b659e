/*
 * Builds the widgets over monsters in two ways. Bars and blast prompts are instantiated on
 * request, while damage numbers come from a pool whose template OnCreate starts loading in the
 * background. Prompts and numbers hang under one shared holder, which is made when first needed.
 */
#include "combat/hud/lifebar_manager.h"

#include "combat/hud/blasting_prompt_ctrl.h"
#include "combat/hud/float_damage_text.h"
#include "combat/hud/hp_manager.h"
#include "combat/hud/practice_heamal_strans.h"
#include "engine/scene/scene.h"
#include "framework/object_pools.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;

namespace {

// Both kinds of life bar are made from this template, so it has to carry an HpManager as well as a
// PracticeHeamalStrans.
constexpr std::string_view kBarTemplate = "UnPack/HpSlider";
constexpr std::string_view kPromptTemplate = "UnPack/BlastingPrompt";
constexpr std::string_view kTextTemplate = "UnPack/DamageText";

template <class Widget>
Ref<Widget> Create(std::string_view path, Ref<engine::Transform> parent = nullptr) {
    return engine::Instantiate(engine::LoadTemplate(path), parent)->GetComponent<Widget>();
}

}  // namespace

void LifebarManager::Describe(engine::Schema<LifebarManager>& schema) {
    schema.Field("minlimitDistance", &LifebarManager::minlimitDistance)
        .Field("maxlimitDistance", &LifebarManager::maxlimitDistance);
}

void LifebarManager::OnCreate() {
    StartRoutine(LoadTextTemplate());
}

engine::Routine LifebarManager::LoadTextTemplate() {
    const auto request = engine::Resources::LoadAsync<engine::Template>(kTextTemplate);
    co_await request;
    co_await engine::NextStep();
    // If loading fails, `textTemplate` stays empty and CreatFloatText goes on returning without a
    // number; it is not tried again.
    if (const auto loaded = request.Result()) {
        textTemplate = loaded->Root();
    } else {
        engine::Log::Error("res({},Max) load result is null", kTextTemplate);
    }
}

Ref<engine::Transform> LifebarManager::Holder() {
    if (!mTrans) mTrans = engine::Object::Create("DamageTextTrans")->GetTransform();
    return mTrans;
}

Ref<HpManager> LifebarManager::CreatLifebar(Ref<TargetObject> target) {
    const auto bar = Create<HpManager>(kBarTemplate);
    bar->Init(target);
    return bar;
}

Ref<PracticeHeamalStrans> LifebarManager::CreatEnemyLifebar(Ref<TargetObject> target) {
    const auto bar = Create<PracticeHeamalStrans>(kBarTemplate);
    bar->Init(target);
    return bar;
}

Ref<BlastingPromptCtrl> LifebarManager::CreatBlastTip(Ref<TargetObject> target) {
    const auto prompt = Create<BlastingPromptCtrl>(kPromptTemplate, Holder());
    prompt->OnInit(target);
    return prompt;
}

void LifebarManager::CreatFloatText(const ShootResult& sr, const ShootData& data, Ref<TargetObject> target) {
    if (!textTemplate) return;
    const auto text = kestrix::ObjectPools::GetObject(textTemplate, {}, {}, Holder());

    float scale = 1;
    // PlayerPoint takes a reference, so the target must exist before the distance is measured.
    // Without one the number keeps its full scale of 1.
    if (target && target->m_trans) {
        scale = TextScale(engine::Distance(target->m_trans->Position(), LifeBarRules::PlayerPoint(*target)));
    }
    // Set on every call, even when it is 1, because a pooled object may still have the scale of
    // its last use.
    text->GetTransform()->SetLocalScale(engine::kOne * scale);
    text->GetComponent<FloatDamageText>()->Init(sr, data, target);
}

// Works in three steps rather than one smooth curve. With the default limits of 30 and 70, a
// distance of 20 gives 0.3, 35 gives 35 / 70 = 0.5, 60 gives 0.86 cut to 0.8, and 70 or more gives
// 1.2.
float LifebarManager::TextScale(float distance) const {
    if (distance >= maxlimitDistance) return 1.2f;
    if (distance >= minlimitDistance) return engine::Clamp(distance / maxlimitDistance, 0.4f, 0.8f);
    return 0.3f;
}
