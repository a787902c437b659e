#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

struct ProChallengeData;
namespace kestrix::data {
class Weapon;
}

/// The panel of short notices that all screens share.
class ITipPanel {
public:
    /// Says that no advertisement is to be had.
    virtual void ShowNoAds() = 0;

protected:
    ~ITipPanel() = default;
};

/// The menus' state for the whole run. The component, on the start-up object, makes the tip panel and runs the two
/// cool-downs.
class UIManager : public engine::Component {
public:
    // The A/B group sets these at start-up.
    static inline bool isNewVersion = true;
    static inline bool isNewEvaluate = true;
    static inline bool isOpenPractical = true;
    static inline bool isOpenBackPack = true;
    /// The landscape layout.
    static inline bool isHorizontalVersion = true;

    /// The template of a combat screen, in the folder of the layout in use.
    static std::string DungeonTemplate(std::string_view name);

    static inline engine::Ref<ITipPanel> uiTips;
    /// An upgrade by advertisement may be offered: once after each combat stage.
    static inline bool upgradeAdEnable = true;
    /// Coins of a gold stage that the level map has yet to fly to its counter.
    static inline int TempGolds = 0;
    /// While set, the back key does not open the quit dialog.
    static inline bool isEnterShop = false;
    /// Weapons already suggested in this run.
    static inline std::vector<int> shownWeapons;
    /// The first target-practice level with a crown challenge.
    static inline int LevelFlag = 4;
    /// Targets that are left out while `isOpenBackPack` is off.
    static const std::vector<int> targetID;

    static bool IsMachineShotGun(int weaponId) { return weaponId == 50; }
    static bool IsMachineCrossbow(int weaponId) { return weaponId == 51; }
    static bool IsSniperRifle(int weaponId);
    /// Of the combat weapon in use.
    static bool IsSniperRifle();

    /// What a result panel has scheduled to open next; navigation cancels it.
    static inline engine::RoutineHandle cor;
    static void CancelCurrCoroutine() { std::exchange(cor, {}).Stop(); }

    // The weapon shop's cool-down after an advertisement. Setting the flag starts it.
    static constexpr float mFT = 5;
    static inline bool IsAdCountDown = false;
    static inline std::function<void(float)> onCoolingToComplete;
    static float CoolingTime() { return coolingTime; }

    // The same for the panel of weapons earned by advertisements.
    static constexpr float AdRewardCountDown = 10;
    static inline bool IsAdRewardCd = false;
    static inline float AdRewardTime = 0;
    static inline std::function<void(float)> onAdRewardToComplete;

    /// Seconds for which that panel rests after it has unlocked a weapon.
    static constexpr int AdRewardCD = 43200;
    static constexpr int AdRewardDollars = 500;
    /// Each weapon with the advertisements that it takes.
    static constexpr std::array<std::pair<int, int>, 4> RewardWeaponDic{{{31, 5}, {17, 8}, {36, 10}, {38, 15}}};
    static bool IsOpenAdRewardFun();
    /// Those not owned yet.
    static std::vector<int> GetAdRewardWeaponList();
    /// 0 for another weapon.
    static int GetAdRewardUnlockCount(int weaponId);
    static bool IsAdRewardWeapon(int weaponId);

    // Kept in the preferences.
    static int CurrUseWeapon();
    static void SetCurrUseWeapon(int weaponId);
    /// Reward offers shown today.
    static int RewardExhibitionCount();
    static void SetRewardExhibitionCount(int count);
    /// Target-practice winnings that are not credited yet, kept as `PracticeValues`.
    static int TempCoins();
    static void SetTempCoins(int amount);
    static int TempDiamonds();
    static void SetTempDiamonds(int amount);
    static bool HasTempCurrency() { return TempCoins() != 0 || TempDiamonds() != 0; }
    /// Adds a level's winnings to them, holding at the largest sum. A won level is counted as passed in the same save,
    /// so that it is never paid as won without being kept as passed, and never kept as passed unpaid.
    static void AddTempCurrency(int coins, int diamonds, bool won);
    /// Credits them, the coins as dollars, and clears them in the same save.
    static void HandleTempCurrency();
    static void OnClearCurrency();

    /// The weapons that the lotteries offer, by their order number.
    static std::vector<const kestrix::data::Weapon*> GetLuckyDrawList();
    static float GetLuckyDrawDollars();
    /// Whether a reward was drawn at that level's entry.
    static bool CheckReward(const ProChallengeData& challenge);
    /// Shows a notice, then an interstitial advertisement.
    static void OnPlayInterstitialAd(std::function<void()> callBack);

    void Start() override;
    void Update() override;

private:
    static inline float coolingTime = 0;
};
