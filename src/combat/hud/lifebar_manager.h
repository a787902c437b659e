#pragma once

#include "engine/scene/component.h"

class BlastingPromptCtrl;
class HpManager;
class PracticeHeamalStrans;
class TargetObject;
struct ShootData;
struct ShootResult;

/// Makes what hangs over the monsters: life bars, damage numbers and blast prompts.
class LifebarManager : public engine::Component {
public:
    static void Describe(engine::Schema<LifebarManager>& schema);

    engine::Ref<HpManager> CreatLifebar(engine::Ref<TargetObject> target);
    engine::Ref<PracticeHeamalStrans> CreatEnemyLifebar(engine::Ref<TargetObject> target);
    engine::Ref<BlastingPromptCtrl> CreatBlastTip(engine::Ref<TargetObject> target);
    /// Shows nothing until the number's template has loaded.
    void CreatFloatText(const ShootResult& sr, const ShootData& data, engine::Ref<TargetObject> target);

    /// Far numbers are made larger, to stay readable.
    float TextScale(float distance) const;

    void OnCreate() override;

private:
    engine::Routine LoadTextTemplate();
    engine::Ref<engine::Transform> Holder();

    float minlimitDistance = 30;
    float maxlimitDistance = 70;

    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::Object> textTemplate;
};
