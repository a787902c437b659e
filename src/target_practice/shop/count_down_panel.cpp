/*
 * Mirrors the stamina controller found on the "Global" object: it subscribes on creation, writes
 * each change into its widgets and unsubscribes on destruction.
 */
#include "target_practice/shop/count_down_panel.h"

#include "data/profile/physical_contrl.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"

void CountDownPanel::Describe(engine::Schema<CountDownPanel>& schema) {
    schema.Field("physicalvalVaule", &CountDownPanel::physicalvalVaule)
        .Field("countDownText", &CountDownPanel::countDownText)
        .Field("countDownBg", &CountDownPanel::countDownBg);
}

void CountDownPanel::OnCreate() {
    const auto global = engine::FindObject("Global");
    mPhyVauleCtrl = global ? global->GetComponent<PhysicalContrl>() : nullptr;
    // Without a controller the widgets keep their content and nothing is subscribed.
    if (!mPhyVauleCtrl) return;
    mPhyVauleCtrl->OnChange.Add(this, &CountDownPanel::OnChange);
    mPhyVauleCtrl->SetEnabled(true);
    // Until its next step, show what it holds now.
    OnChange(PhysicalContrl::physicalVaule, "", false);
}

void CountDownPanel::OnDestroy() {
    // The controller sits on another object and can outlive this panel, so its event must not keep
    // a handler here.
    if (mPhyVauleCtrl) mPhyVauleCtrl->OnChange.Remove(this);
}

void CountDownPanel::OnChange(int value, const std::string& countDown, bool shown) {
    physicalvalVaule->SetText(std::to_string(value));
    countDownText->SetText(countDown);
    countDownBg->SetActive(shown);
}
