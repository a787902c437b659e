#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace QV::Data {
struct EngineCfg;
}

/// The start-up object, which lasts the whole run, and the values that the whole game shares.
/// The component is defined with the start-up code, the operations with the game's data.
class Global : public engine::Component {
public:
    /// Shots given back when a failed target-practice level is continued.
    static constexpr int returnOfBullet = 3;
    /// Full stamina.
    static constexpr int physicalStandard = 5;
    static constexpr bool isCnVersion = false;

    // Preference keys.
    static constexpr std::string_view timeStampChange = "CURR_TIMESTAMP";
    static constexpr std::string_view physicalVaule = "PHYSICALVAULE";
    static constexpr std::string_view rewardMaxLevel = "REWARD_MAX_LEVEL";
    static constexpr std::string_view adRewardTime = "AD_REWARD_TIME";
    static constexpr std::string_view adRewardCount = "AD_REWARD_COUNT";
    static constexpr std::string_view adRewardWeapon = "AD_REWARD_WEAPON";

    /// The player's account with the game-statistics service.
    struct Account {
        virtual ~Account() = default;
        virtual void SetLevel(int level) = 0;
    };
    /// Null until that service has started.
    static inline std::shared_ptr<Account> account;

    /// The bonus drawn at a target-practice level's entry, by level.
    static inline std::map<int, int> awardDic;
    static inline bool isUseNewUI = true;
    /// The launch option: the "Game" scene opens the target-practice menus in place of the combat map.
    static inline bool practiceMenus = false;
    static inline bool isOpenNewGuidance = false;
    /// The level that the rating prompt's event reports.
    static inline int currLevel = 0;

    /// A text of the game data in the device's language. An unknown id is logged and gives the empty text.
    static std::string GetLanguage(int id);
    /// "99999", but "123.456K".
    static std::string CurrencyScaleConversion(int count);
    /// The level at which the rating prompt is offered next; -1 once the player has rated.
    static int assessmentLevel();
    static void SetAssessmentLevel(int level);
    /// Turns an old profile's coins into dollars and hands out the weapons that it had earned.
    static void ReplacementOfmonetarySystem();

    void OnCreate() override;
    void Start() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

private:
    void ReadFinished(const QV::Data::EngineCfg& cfg);
    void Initializing(const QV::Data::EngineCfg& cfg);
    void OnSceneChanged(const std::string& prev, const std::string& curr);
    static void Installed();
};
