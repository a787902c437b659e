#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// Scatters copies of an icon round one node, fades them in, lets each drop a little and flies it to another node.
/// Its distances are in world units, which on an overlay are pixels.
class FlyIconAnim : public engine::Component {
public:
    static void Describe(engine::Schema<FlyIconAnim>& schema);

    /// Icons of an earlier call that are still under way are removed.
    void Play();

    void Update() override;

    /// Set it before `Play`. It is called when all have arrived, and then forgotten.
    std::function<void()> Complete;
    engine::Ref<engine::Transform> posStart, posEnd;

private:
    struct FlyIconData {
        engine::Ref<engine::Image> mImage;
        engine::Vec3 startPos, downPos, endPos;
        /// The seconds of the drop and of the flight, before their ratios.
        float speedDown = 0, speedUp = 0;
        /// From 0 to 1 within the present leg.
        float flyTime = 0;
        bool flyDownComplete = false, flyUpComplete = false;
    };

    FlyIconData MakeIcon();
    void FadeIn();
    void Fly(FlyIconData& icon) const;
    void RemoveIcons();

    int Count = 10;
    engine::Ref<engine::Image> ImgClone;
    float offsetX = 0.08f, offsetY = 0.1f;
    float downPosX = 0.01f, downPosY = 0.01f;
    float speedDownRatio = 1, speedUpRatio = 1.2f;
    float alphaSpeed = 1.5f;
    bool isScreeSpace = false;

    std::vector<FlyIconData> DataList;
    /// How far the icons have faded in.
    float curTime = 0;
};
