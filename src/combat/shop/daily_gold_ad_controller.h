#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/widgets/rewarded_ad_request.h"

namespace engine {
class Slider;
}

class DailyGoldItemCtrl;
class WeaponLadderPanel;

/// The dialog that pays coins for up to five videos a day, more for each.
class DailyGoldAdController : public engine::Component {
public:
    static constexpr engine::Color yellowCol{1, 0.7764706f, 0, 1};
    static constexpr engine::Color blackCol{0.16078432f, 0.21176471f, 0.34901962f, 1};

    static void Describe(engine::Schema<DailyGoldAdController>& schema);

    /// Hides the banner until the dialog is closed.
    void Show(engine::Ref<WeaponLadderPanel> panel);

    void OnCreate() override;

private:
    void RefreshDailyGold();
    void OnClickAd();
    void OnReceiveReward();
    void Close();

    engine::Ref<engine::Button> btnAd, btnClose;
    engine::Ref<engine::Object> goPlay, goLoading;
    std::vector<engine::Ref<DailyGoldItemCtrl>> itemCtrls;
    engine::Ref<engine::Slider> slider;

    engine::Ref<WeaponLadderPanel> opener;
    RewardedAdRequest adRequest;
};
