#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "target_practice/hud/unlock_display.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
enum CurrencyType : int;
}

class WinOrLosePanel;

/// The buy suggestion of the practice result: the dearest weapon in stock that the diamonds, or else the dollars,
/// pay for now, offered at most once a run, and bought with a touch.
class SuggestToBuyInfo : public engine::Component, public PurchaseSuggestion {
public:
    static void Describe(engine::Schema<SuggestToBuyInfo>& schema);

    /// Shows nothing when no weapon qualifies.
    void ExhibitionPurchasable() override;

    void Start() override;
    void OnDestroy() override;

private:
    void SetWeaponInfo(int weaponId);
    /// Pays as the balance stands at the touch; too little shows the notice of the currency.
    void OnBuy();

    int weaponID = -1;
    std::vector<int> weaponIdDollar, weaponIdDiamond;
    engine::Ref<engine::Image> weaponImg, currency;
    std::shared_ptr<engine::Sprite> dollar, diamond;
    kestrix::data::CurrencyType type{};
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> price;
    /// The result panel that holds it.
    engine::Ref<WinOrLosePanel> winOrLose;
    std::string path = "Weapon/WeaponDiagram/";
    engine::Ref<engine::Object> NoEnoughCoin;
};
