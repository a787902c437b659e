#pragma once

#include <string>

#include "engine/scene/component.h"

class PhysicalContrl;

namespace engine {
class Text;
}

/// Shows the stamina and the time to its next point, on the menus that carry it.
class CountDownPanel : public engine::Component {
public:
    static void Describe(engine::Schema<CountDownPanel>& schema);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnChange(int value, const std::string& countDown, bool shown);

    engine::Ref<engine::Text> physicalvalVaule, countDownText;
    engine::Ref<engine::Object> countDownBg;
    engine::Ref<PhysicalContrl> mPhyVauleCtrl;
};
