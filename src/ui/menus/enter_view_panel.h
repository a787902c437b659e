#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "ui/menus/practice_rating_prompt.h"
#include "ui/widgets/rewarded_ad_request.h"

class LevelLottery;
struct ProChallengeData;
enum class Enum_ConstraintType;

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The dialog before a target-practice level: its number, whether it is timed, the weapon class it is played with and
/// the lottery, with a video for a spin. Play checks the stamina: without any it opens the energy panel instead.
/// Without a lottery in its template, every level can be played at once.
class EnterViewPanel : public engine::Component, public LevelEntryDialog {
public:
    using Starter = std::function<void(const ProChallengeData&)>;

    static void Describe(engine::Schema<EnterViewPanel>& schema);

    void Open(const ProChallengeData& level, Starter start) override { showEnterView(level, std::move(start)); }
    void showEnterView(const ProChallengeData& level, Starter start);

    /// Plays the closing clip once, then goes.
    void CloseSelf();
    void OnClickAd();
    void OnClickEnter();
    void OnEnterLevel();
    void CheckTrialWeapon(const ProChallengeData& level);
    void SetWeaponType(const ProChallengeData& level);
    void EnterAniPlay(int level);
    void TipOfNoEnoughCoin();
    void OnPlayBoxOpenAni();

    void OnCreate() override;
    void Start() override;

private:
    static constexpr int getAwardLevel = 13;

    void OnAdAnswered(bool rewarded);

    engine::Ref<engine::Text> StageNum;
    engine::Ref<engine::Button> btnClose, btnPlay, btnAD;
    engine::Ref<engine::Object> loading, play, goUnlock;
    const ProChallengeData* challenge = nullptr;
    Starter loadScene;
    engine::Ref<engine::Image> lightCircul, weaponType, horizontalStripe, unlockTip;
    engine::Ref<engine::ClipPlayer> mainAni, ani;
    std::shared_ptr<engine::Sprite> sprayer, commonWeapon, horizontalStripeRed, lvTip_Cn, lvTip_En;
    engine::Ref<LevelLottery> randomManager;
    bool isHasTrial = false;
    RewardedAdRequest adRequest;
};
