/*
 * Makes the wind of a round from prepared random numbers and matches the ambient sound to it.
 * CalcWind stores the force and then calls handleWindSound, which sorts the activated wind into a
 * strength and cross-fades the loops. The last strength and the two channels are kept from call to
 * call, because the next fade depends on them.
 */
#include "gameplay/shooting/wind_manager.h"

#include "data/records/table_rows.h"
#include "framework/sound/sound_manager.h"

using namespace engine;
using QV::Sound::SoundEnum;

namespace {
constexpr float kForcePerPower = 0.005f;
constexpr float kLargestSlopeDegrees = 30;
// The square of 1.5, compared with the activated wind, which is 20 times the force. Power 10 gives
// a force of 0.05 and a wind of 1, which is weak; power 16 gives 1.6, which is strong.
constexpr float kStrongSquared = 2.25f;
constexpr float kFadeSeconds = 1;
/// What a level draws when it starts; a wind asked for before that draws the same.
constexpr int kStandardDraws = 50;
}  // namespace

WindPower WindManager::getWindPower(Vec3 wind) {
    const float squared = wind.SqrLength();
    if (squared >= kStrongSquared) return WindPower::Strong;
    return squared > 0 ? WindPower::Weak : WindPower::None;
}

void WindManager::Init(int count) {
    scriptRandom.Init(count);
}

void WindManager::Clear() {
    // The sound channels and the last strength are left as they are; only the force and the drawn
    // numbers go.
    m_activatedWindForce = kZero;
    scriptRandom.Clear();
}

void WindManager::CalcWind(const ProRoundFactorGCfg& round_factor) {
    // Cleared first, so that a row without wind does not inherit the wind of the round before.
    m_activatedWindForce = kZero;
    if (round_factor.MaxWindPower > 0) {
        if (scriptRandom.Empty()) Init(kStandardDraws);
        // Power, slope and side are drawn in this order. Another order would make different winds
        // from the same numbers.
        const int power = scriptRandom.GetRange(round_factor.MinWindPower, round_factor.MaxWindPower);
        float angle = scriptRandom.GetRange(-kLargestSlopeDegrees, kLargestSlopeDegrees);
        // Half a turn sends the wind the other way along the same line: a slope of 20 degrees
        // becomes 200, which blows left and down.
        if (scriptRandom.GetRange(0, 2) == 0) angle += 180;

        const Vec3 direction{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), 0};
        m_activatedWindForce = direction * (static_cast<float>(power) * kForcePerPower);
    }
    handleWindSound();
}

void WindManager::handleWindSound() {
    const WindPower power = getWindPower(getActivatedWind());
    if (power != WindPower::None) {
        const bool weak = power == WindPower::Weak;
        int& channel = weak ? week_layer : strong_Layer;
        const int otherChannel = weak ? strong_Layer : week_layer;

        auto& sound = QV::Sound::SoundManager::Instance();
        // Must come before `channel` is overwritten below. If the strength is unchanged, the
        // running loop of that strength fades out under its successor; otherwise the loop of the
        // other strength does.
        sound.FadeOutSound(power == lastWindPower ? channel : otherChannel, kFadeSeconds);
        channel = sound.FadeInSound(weak ? SoundEnum::INGAME_AMB_WEEKWIND : SoundEnum::INGAME_AMB_HARDWIND, true,
                                    kFadeSeconds);
    }
    lastWindPower = power;
}
