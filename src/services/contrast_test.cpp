/*
 * Holds the table of A/B groups, draws a group by weight, and turns the applied group's feature
 * numbers into the static switches that other systems read. `Init` looks the group up, signs the
 * installation up if that has not been done, copies the features into `metas`, and then pushes the
 * switches out. `Has` reads that copy, so a change to the table after `Init` reaches no switch.
 * The sign-up runs over HTTP and repeats itself through a timer until the server accepts.
 */
#include "services/contrast_test.h"

#include <algorithm>

#include "data/data_service.h"
#include "data/install/copy_on_install.h"
#include "data/profile/save_manager.h"
#include "data/ui_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "framework/global.h"
#include "framework/settings/game_settings.h"
#include "framework/timers.h"
#include "services/ad_manager.h"
#include "services/cs_ad_manager.h"
#include "services/gms.h"
#include "services/http/http_client.h"
#include "services/http/url.h"

namespace kestrix {
namespace {

constexpr float kSignUpRetrySeconds = 5;

// The pointer leads into `testGroupItems`, so it holds only until that vector is replaced or
// grows. An unknown id gives null.
const ContrastTestItem* FindGroup(int id) {
    const auto& groups = ContrastTest::testGroupItems;
    const auto group = std::ranges::find(groups, id, &ContrastTestItem::id);
    return group == groups.end() ? nullptr : &*group;
}

}  // namespace

std::vector<ContrastTestItem> ContrastTest::testGroupItems = {
    {70, "Base_Version_70", {AD, NO_RESISTANCE, NEW_REVIEW, CS_AutoShoot, ADD_MAP_PANEL, OVERWRITE_CFG}, 100},
};

std::string ContrastTest::CONTRAST_TEST_KEY() {
    return engine::Application::Version() + "_contrast_test";
}

void ContrastTest::OverrideFeatures(const std::vector<int>& features) {
    for (ContrastTestItem& group : testGroupItems) group.metas = features;
}

std::vector<int> ContrastTest::testGroupIds() {
    std::vector<int> ids;
    for (const ContrastTestItem& group : testGroupItems) ids.push_back(group.id);
    return ids;
}

std::vector<std::string> ContrastTest::testGroupNames() {
    std::vector<std::string> names;
    for (const ContrastTestItem& group : testGroupItems) names.push_back(group.name);
    return names;
}

bool ContrastTest::ValidateGroupId(int groupId) {
    return FindGroup(groupId) != nullptr;
}

std::string ContrastTest::GetGroupName(int id) {
    const ContrastTestItem* group = FindGroup(id);
    return group ? group->name : "";
}

int ContrastTest::RandomGroupId() {
    int rest = engine::Random::Range(0, 100);
    for (const ContrastTestItem& group : testGroupItems) {
        rest -= group.percent;
        if (rest <= 0) return group.id;
    }
    // Reached when the shares add up to less than the draw: with a single group of 40, a draw of
    // 75 leaves 35. The table must not be empty, since `back` needs an element.
    return testGroupItems.back().id;
}

void ContrastTest::Init(int groupId) {
    // Stored before the lookup, so `testGroupId` returns even an id that the table does not hold.
    appliedGroupId = groupId;
    const ContrastTestItem* group = FindGroup(groupId);
    if (!group) return engine::Log::Error("Unknow constrast test group id:{}", groupId);

    SignUpOnce();
    metas = group->metas;
    ApplySwitches();
}

bool ContrastTest::Has(int meta) {
    return std::ranges::find(metas, meta) != metas.end();
}

int ContrastTest::overrideConfigId() {
    if (!overwriteCfg()) return 0;
    // Tested in this order, so a group with both `CONFIG_V1` and `CONFIG_V3` gets 1.
    return Has(CONFIG_V1) ? 1 : Has(CONFIG_V2) ? 2 : Has(CONFIG_V3) ? 3 : 0;
}

void ContrastTest::ApplySwitches() {
    UIManager::isHorizontalVersion = hengTouchBtnShoot();
    Global::isOpenNewGuidance = Has(GUIDE);
    UIManager::isNewEvaluate = Has(NEW_REVIEW);
    UIManager::isNewVersion = !overwriteCfg();
    engine::Screen::SetOrientation(hengTouchBtnShoot() ? engine::ScreenOrientation::LandscapeLeft
                                                       : engine::ScreenOrientation::Portrait);
    AdManager::AdEnable = Has(AD);
    UIManager::isOpenBackPack = !overwriteCfg();
    UIManager::isOpenPractical = Has(CS);
    nudra::CSAdManager::level1_PlayAD = Has(CS_PlayAD_Lv1);

    // These two hand over the functions themselves and not their present result, so each later
    // call looks into `metas` again.
    DataService::fastShooting = &fastShooting;
    CopyOnInstall::overwriteCfg = &overwriteCfg;
}

void ContrastTest::SignUpOnce() {
    SaveManager& save = SaveManager::Instance();
    save.Init();
    if (save.globalConfig.sendSignUp) return;
    // Set and saved before the request leaves, so a later `Init` sends no second sign-up.
    // Repeating a refused one is left to `SignupWithAttr`.
    save.globalConfig.sendSignUp = true;
    save.SaveGloableCfg();
    SignupWithAttr(engine::Device::AdvertisingId());
}

void ContrastTest::SignupWithAttr(const std::string& adid) {
    const std::string url =
        http::ServerUrl(GameSettings::kHostSignup, "/signup.php",
                        {{"adid", adid}, {"andmd5", ""}, {"taid", "1"}, {"gameid", std::to_string(GMS::GAME_ID)}});

    // The reply is split at '|': "ok|abc" stores "abc", a bare "OK" stores "UNKNOW" and ends the
    // attempts, and a refusal stores "UNKNOW" and tries again. The callback holds its own copy of
    // `adid`, because the reply can come after the caller's string is gone.
    HttpClient::instance()->Get(url, [adid](const std::string& reply) {
        const std::vector<std::string> pieces = engine::Split(engine::Trim(reply), '|');
        const bool accepted = engine::ToLower(pieces[0]) == "ok";
        engine::Preferences::SetString("ATTRIBUTION", accepted && pieces.size() > 1 ? pieces[1] : "UNKNOW");
        engine::Preferences::Save();
        if (!accepted) Game::DelayedCall([adid] { SignupWithAttr(adid); }, kSignUpRetrySeconds);
    });
}

}  // namespace kestrix
