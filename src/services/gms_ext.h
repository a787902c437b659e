#pragma once

#include <string>

namespace kestrix {

/// The catalogue of analytics events: each call reports one happening to every service that counts it.
class GMSExt {
public:
    static void LogInterstitialAd(const std::string& tag);
    static void LogRewardedAd(const std::string& tag);
    static void LogBannerShow();

    static void LogLevelStart(int levelId);
    static void LogLevelEnd(int levelId, bool success);
    static void LogUnlockCS();
    static void LogCSLevelEnter(int level);
    static void LogCSLevelWin(int level);
    static void LogCSLevelFail(int level);

    static void LogWeaponUse(int weaponId);
    static void LogWeaponPurchase(int weaponId);
    static void LogAd2Weapon(int weaponId, int currAdIdx, int adTotal);

    static void LogSlotMachineOpen();
    static void LogSlotMachineAdRequest();
    static void LogRewardBoxOpen();
    static void LogRewardBoxAdRequest();

    static void LogReview(int level, bool goahead);
    /// Reports after the first level only.
    static void LogPhoneHardwareInfo(int levelID);
};

}  // namespace kestrix
