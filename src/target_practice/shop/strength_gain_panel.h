#pragma once

#include <string>

#include "engine/scene/component.h"

class PhysicalContrl;

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The energy panel, opened in place of a level when the stamina is spent: the stamina, the time to its next point,
/// and a video that fills it. It closes itself as soon as there is stamina again, by time or by the video, and when no
/// video comes within ten seconds, saying so.
class StrengthGainPanel : public engine::Component {
public:
    static void Describe(engine::Schema<StrengthGainPanel>& schema);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChange(int value, const std::string& countDown, bool shown);
    void OnPlay();
    void OnWatched(bool success);
    void Close();

    engine::Ref<engine::Button> btnClose, btnPlay;
    engine::Ref<engine::Text> countDownText, physicalVaule;
    engine::Ref<engine::Object> btnFlagPlay, btnFlagLoading;
    engine::Ref<PhysicalContrl> mPhyValueCtrl;
};
