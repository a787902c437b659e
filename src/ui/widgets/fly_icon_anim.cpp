/*
 * Runs a burst of icons through three stages: fade-in together, then a drop and a flight that each
 * icon times for itself. Play fills DataList, and Update moves it on frame by frame. `curTime`
 * belongs to the whole burst and holds the flight back until the fade is over; `flyTime` and the
 * two flags belong to one icon. When the last icon has landed the list is emptied, which also
 * makes Update idle again.
 */
#include "ui/widgets/fly_icon_anim.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_manager.h"

using engine::Random;
using engine::Vec3;

void FlyIconAnim::Describe(engine::Schema<FlyIconAnim>& schema) {
    schema.Field("Count", &FlyIconAnim::Count)
        .Field("ImgClone", &FlyIconAnim::ImgClone)
        .Field("posStart", &FlyIconAnim::posStart)
        .Field("posEnd", &FlyIconAnim::posEnd)
        .Field("offsetX", &FlyIconAnim::offsetX)
        .Field("offsetY", &FlyIconAnim::offsetY)
        .Field("downPosX", &FlyIconAnim::downPosX)
        .Field("downPosY", &FlyIconAnim::downPosY)
        .Field("speedDownRatio", &FlyIconAnim::speedDownRatio)
        .Field("speedUpRatio", &FlyIconAnim::speedUpRatio)
        .Field("alphaSpeed", &FlyIconAnim::alphaSpeed)
        .Field("isScreeSpace", &FlyIconAnim::isScreeSpace);
}

// With a `Count` of 0 the list stays empty, and Update returns before it could call `Complete`.
void FlyIconAnim::Play() {
    RemoveIcons();
    for (int index = 0; index < Count; ++index) DataList.push_back(MakeIcon());
}

FlyIconAnim::FlyIconData FlyIconAnim::MakeIcon() {
    FlyIconData icon;
    icon.mImage = engine::Instantiate(ImgClone, GetTransform());
    // Clear from the start, since the fade only begins with the next Update.
    icon.mImage->SetAlpha(0);
    icon.speedDown = Random::Range(0.1f, 1.0f);
    icon.speedUp = Random::Range(1.0f, 2.0f);

    const auto node = icon.mImage->GetTransform();
    // With the default offsets an icon lands up to 0.096 to either side in x, and from 0.05 below
    // to 0.08 above in y.
    node->SetPosition(posStart->Position() +
                      Vec3{Random::Range(-1.2f, 1.2f) * offsetX, Random::Range(-0.5f, 0.8f) * offsetY, 0});
    if (isScreeSpace) node->SetLocalPosition(engine::WithZ(node->LocalPosition().XY()));

    // Drawn separately for each axis; a draw of 0 leaves that axis without a drop.
    const auto backOrNot = [] { return static_cast<float>(Random::Range(-1, 1)); };
    // Read back from the node, because the step for screen space may have moved it.
    icon.startPos = node->Position();
    icon.downPos = icon.startPos + Vec3{downPosX * backOrNot(), downPosY * backOrNot(), 0};
    icon.endPos = posEnd->Position();
    node->GetObject()->SetActive(true);
    return icon;
}

void FlyIconAnim::Update() {
    if (DataList.empty()) return;
    // No icon moves before the fade is complete. At the default speed of 1.5 that takes about 0.67
    // s.
    if (curTime < 1) return FadeIn();

    for (FlyIconData& icon : DataList) Fly(icon);
    if (!std::ranges::all_of(DataList, &FlyIconData::flyUpComplete)) return;

    RemoveIcons();
    // The icons are gone and `Complete` is emptied before the call, so the callback may set a new
    // one and call Play again.
    if (const auto complete = std::exchange(Complete, nullptr)) complete();
}

void FlyIconAnim::FadeIn() {
    curTime += engine::Time::Delta() * alphaSpeed;
    // `curTime` may pass 1 on the last step, so only the alpha is clamped. The colour becomes
    // white, whatever tint the template had.
    for (const FlyIconData& icon : DataList) icon.mImage->SetColor(engine::kWhite.WithAlpha(engine::Clamp01(curTime)));
}

void FlyIconAnim::Fly(FlyIconData& icon) const {
    if (icon.flyUpComplete) return;
    const bool dropping = !icon.flyDownComplete;
    // The divisor is the leg's length in seconds: a `speedUp` of 1.5 with the ratio 1.2 flies for
    // 1.8 s. A larger value is therefore slower.
    icon.flyTime += engine::Time::Delta() / (dropping ? icon.speedDown * speedDownRatio : icon.speedUp * speedUpRatio);

    const auto node = icon.mImage->GetTransform();
    node->SetPosition(dropping ? engine::Lerp(icon.startPos, icon.downPos, icon.flyTime)
                               : engine::Lerp(icon.downPos, icon.endPos, icon.flyTime));
    if (icon.flyTime <= 1) return;

    // Both legs end here. `dropping` was read before the flags change, so the end of the drop
    // returns and the next frame starts the flight from 0.
    icon.flyTime = 0;
    icon.flyDownComplete = true;
    if (dropping) return;
    icon.flyUpComplete = true;
    // Shrunk to nothing, as an icon that has landed is only destroyed once all have.
    node->SetLocalScale({});
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::SE_GETCURRENCY);
}

void FlyIconAnim::RemoveIcons() {
    for (const FlyIconData& icon : DataList) engine::Destroy(icon.mImage->GetObject());
    DataList.clear();
    // Without this the next burst would skip its fade and stay clear.
    curTime = 0;
}
