#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

namespace kestrix::data {
enum CurrencyType : int;
}

/// A short notice that a currency is too low, that no video is to be had or that a draw is running. A screen makes
/// it once and keeps it; a request while its clip plays changes the words and lets the clip go on.
class PurchaseTip : public engine::Component {
public:
    static void Describe(engine::Schema<PurchaseTip>& schema);

    /// The words of a currency that is too low; a currency without words leaves the notice empty.
    void OnCoinInsufficient(kestrix::data::CurrencyType currency);
    void TipsOfNoAd();
    void TipsOfDrawing();

private:
    void Show(std::string words, const std::string& clip);

    engine::Ref<engine::ClipPlayer> ani;
    engine::Ref<engine::Text> tips;
    std::string tipsShopAni = "NoEnoughStarAni";
    std::string tipsEnterAni = "TipsOfNoAdAni";
};

/// Makes a screen's notice under `parent` on first use and keeps it in `tip`. Empty if the package lacks it.
engine::Ref<PurchaseTip> MakePurchaseTip(engine::Ref<engine::Object>& tip, engine::Ref<engine::Transform> parent);
