#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine
namespace kestrix::data {
enum CurrencyType : int;
}

/// What a level's button on the target-practice map also is.
struct CurrencySource {
    int id = 0;
    /// Where its winnings pop up.
    engine::Ref<engine::Transform> startPos;
};

/// Credits the winnings of the last target-practice level, and shows them: a pop-up at the level's cell that says each
/// amount, icons that fly from it to the counters, and the counters counting up. The pop-up goes with its icons.
class CurrencyAniCtrl : public engine::Component {
public:
    using Icons = std::vector<engine::Ref<engine::Object>>;

    static void Describe(engine::Schema<CurrencyAniCtrl>& schema);

    /// Credits at once, so that leaving the screen loses nothing. Without a cell it does nothing.
    void PlayCurrencyAni(engine::Ref<CurrencySource> cell);
    /// Sends the icons of each amount that is above 0.
    void OnFlyCurrency(int dollars, int diamonds);
    engine::Routine OnFly(Icons icons, engine::Vec3 endPos, kestrix::data::CurrencyType type);

    /// Empty when no cell shows that level.
    engine::Ref<CurrencySource> getCurrItem(int levelId) const;
    /// The seconds of the pop-up.
    float GetAniLength() const;

private:
    struct Gain {
        int before = 0, amount = 0;
    };

    engine::Routine PopUp(engine::Ref<CurrencySource> cell, Gain dollars, Gain diamonds);
    void OnArrived(kestrix::data::CurrencyType type);

    // "Coins" are the dollars here.
    Icons mCoins, mDiamonds;
    engine::Ref<engine::Transform> mTransCoin, mTransDiamond;
    /// The pop-up, and its two parts.
    engine::Ref<engine::Object> go, trans_Coin, trans_Diamond;
    /// Above the map's level cells.
    engine::Ref<engine::Transform> parent;
    /// Of the pop-up, and of the counters.
    engine::Ref<engine::ClipPlayer> ani, aniRoot;
    engine::Ref<engine::Text> coinsTxt, diamondsTxt;
    /// The amounts on the pop-up; either may be left out.
    engine::Ref<engine::Text> coinGain, diamondGain;
};
