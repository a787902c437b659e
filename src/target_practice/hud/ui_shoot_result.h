#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrix::data {
enum WeaponType : int;
}

/// The pop-up after a target-practice shot. Both operations give the seconds for which it shows.
class UIShootResult : public engine::Component {
public:
    static void Describe(engine::Schema<UIShootResult>& schema);

    /// A negative score shows nothing.
    float ShowRingNum(int num, int countOfHit, bool isMakeAchievement, kestrix::data::WeaponType type);
    float showMiss();

private:
    void ShowBadge(int countOfHit);
    void ShowPlainGroup(bool missed);
    float Play(std::string_view clip);

    engine::Ref<engine::ClipPlayer> animCtrl;
    engine::Ref<engine::Text> txt_Result_Common, txt_Miss_Result, comboCount, comboScore;
    /// The badges for two hits, for three, and for any other number.
    std::shared_ptr<engine::Sprite> great, Wonderful, perfect;
    engine::Ref<engine::Image> achievement, achievementNew;
    engine::Ref<engine::Object> common, combo;
};
