#pragma once

#include <string>
#include <vector>

namespace kestrix {

/// One A/B group.
struct ContrastTestItem {
    int id = 0;
    std::string name;
    /// The numbers of its features.
    std::vector<int> metas;
    /// Its share of new installations.
    int percent = 0;
};

/// The installation's A/B group, as the switches that the rest of the game reads. All are off until `Init`.
class ContrastTest {
public:
    enum Feature {
        HAS_SCOPE = 1,
        SHOOT_EXPERIENCE = 2,
        GUIDE = 3,
        NEW_UI = 4,
        AD = 5,
        STORE = 6,
        WEAPON_GAIN_NEW = 7,
        FAST_SHOOTING = 8,
        LANGUAGE_PORTUGUESE = 9,
        NO_RESISTANCE = 10,
        FIXED_RESISTANCE = 11,
        OVERWRITE_CFG = 12,
        NEW_REVIEW = 13,
        CS = 14,
        CS_AutoShoot = 15,
        CS_CrossHairShoot = 16,
        CS_TouchScreenShoot = 17,
        CS_TouchBtnShoot = 18,
        CS_HengTouchBtnShoot = 19,
        CS_PlayAD_Lv1 = 20,
        ADD_ZOMBIE = 21,
        ADD_MAP_PANEL = 22,
        AD_MEDIATION_PROVIDER = 23,
        AD_ALT_MEDIATION_PROVIDER = 24,
        CONFIG_V1 = 10001,
        CONFIG_V2 = 10002,
        CONFIG_V3 = 10003,
    };

    /// The preference that exists during a run that drew its group.
    static constexpr char CONTRAST_NEW[] = "CONTRAST_NEW";
    /// The preference that holds this version's group.
    static std::string CONTRAST_TEST_KEY();

    /// The groups. Tests may replace them before `Init`.
    static std::vector<ContrastTestItem> testGroupItems;
    /// Gives every group these features instead of its own. Call it before `Init`.
    static void OverrideFeatures(const std::vector<int>& features);

    static std::vector<int> testGroupIds();
    static std::vector<std::string> testGroupNames();
    static int testGroupCount() { return static_cast<int>(testGroupItems.size()); }
    static bool ValidateGroupId(int groupId);
    /// Empty for an unknown group.
    static std::string GetGroupName(int id);
    static int RandomGroupId();

    /// Applies a group, and signs up once in an installation's life. An unknown id is logged and changes no switch.
    static void Init(int groupId);
    static int testGroupId() { return appliedGroupId; }
    static bool Has(int meta);

    static bool fastShooting() { return Has(FAST_SHOOTING); }
    static bool noSistance() { return Has(NO_RESISTANCE); }
    static bool fixedSistance() { return Has(FIXED_RESISTANCE); }
    static bool overwriteCfg() { return Has(OVERWRITE_CFG); }
    static bool autoShoot() { return Has(CS_AutoShoot); }
    static bool crossHairShoot() { return Has(CS_CrossHairShoot); }
    static bool touchScreenShoot() { return Has(CS_TouchScreenShoot); }
    static bool touchBtnShoot() { return Has(CS_TouchBtnShoot); }
    static bool hengTouchBtnShoot() { return Has(CS_HengTouchBtnShoot); }
    static bool IsAddZombie() { return Has(ADD_ZOMBIE); }
    static bool AddMapPanel() { return Has(ADD_MAP_PANEL); }
    static bool IsAdMediationProvider() { return Has(AD_MEDIATION_PROVIDER); }
    static bool IsAdAltMediationProvider() { return Has(AD_ALT_MEDIATION_PROVIDER); }
    /// The configuration variant from 1 to 3, or 0.
    static int overrideConfigId();

    static inline int openCsGunSensitivity = 0;

    /// Asks the sign-up server where the installation came from, again every 5 s until it answers "OK".
    static void SignupWithAttr(const std::string& adid);

private:
    static void SignUpOnce();
    static void ApplySwitches();

    static inline int appliedGroupId = 0;
    static inline std::vector<int> metas;
};

}  // namespace kestrix
