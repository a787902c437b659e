#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "target_practice/hud/unlock_display.h"

namespace engine {
class ClipPlayer;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

/// The levels that a strip of the practice result shows, and where its bar starts, for the level just won.
struct UnlockStep {
    std::array<int, 3> levels{};
    int sliderStart = 0;
    /// The box that closes the strip rather than the cover.
    bool box = false;
};
/// Steps of ten levels up to level 20, of twenty after it; a box from level 81 on.
UnlockStep UnlockStepOf(int level);
/// Which of the five step pictures a level shows.
int UnlockPictureIndex(int level);

/// One level button of the strip: plain or, for a level against the clock, box-shaped; passed or still to come.
class UnlockLevelInfo : public engine::Component {
public:
    static void Describe(engine::Schema<UnlockLevelInfo>& schema);

    /// The level is a place on the practice map. One beyond the last with a button, or without a level, hides it.
    void OnSetBtnInfo(int level);
    void SetBtnInfo(int level, bool isCommon);

private:
    engine::Ref<engine::Image> btn_common, btn_box;
    std::shared_ptr<engine::Sprite> btn_later, btn_pass, box_later, box_pass;
    engine::Ref<engine::Object> common_btn, box_btn;
    engine::Ref<engine::Text> text_common, text_box_open, text_box_close;
    int currMaxLevel = 433;
};

/// The strip of the practice result that shows the next levels of the step, the weapon that the step unlocks and
/// the cover or box that opens when the step is complete.
class UnlockProgressInfo : public engine::Component, public UnlockProgress {
public:
    static void Describe(engine::Schema<UnlockProgressInfo>& schema);

    int SetButtonInfo(int level) override;
    float PlayAni(TreasureBoxAni clip) override;
    /// Moves the bar from one frame of the step to another, thirty a second at speed 1.
    void PlayFrames(int fromFrame, int toFrame, float speed) override;

    void OnDestroy() override;

private:
    float OnPlayAnimation(engine::Ref<engine::ClipPlayer> animation, std::string_view clip);
    /// The step pictures of the level's step.
    void SetImage(int level);
    void SetSprite(int index);

    engine::Ref<UnlockLevelInfo> level_1, level_2, level_3;
    engine::Ref<engine::ClipPlayer> boxAni, coverAni;
    engine::Ref<engine::Object> goBox, goCover;
    engine::Ref<engine::Image> gunLock, gunOpen;
    std::vector<std::shared_ptr<engine::Sprite>> spritLock, spritOpen;
    engine::Ref<engine::Slider> slider;
    /// Frames of the whole bar: those of a step of ten levels, or of twenty.
    int framesShort = 63, framesLong = 133;

    int level = 0;
    engine::Tween moving;
};
