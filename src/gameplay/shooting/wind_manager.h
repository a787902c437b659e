#pragma once

#include "engine/core/math.h"
#include "framework/singleton.h"
#include "framework/util/random_generator.h"

struct ProRoundFactorGCfg;

enum class WindPower { None, Weak, Strong };

/// The wind of a practice round, and its sound.
class WindManager : public Singleton<WindManager> {
public:
    /// Of an activated wind.
    static WindPower getWindPower(engine::Vec3 wind);

    /// Draws the numbers that the winds are made of, three for each.
    void Init(int count);
    void Clear();
    /// There is no wind unless the row's `MaxWindPower` is above 0. Before `Init` it draws the numbers itself.
    void CalcWind(const ProRoundFactorGCfg& round_factor);
    /// No wind leaves the sound as it is.
    void handleWindSound();

    /// What deflects a shot.
    engine::Vec3 realWind() const { return m_activatedWindForce; }
    /// What the indicator and the field show.
    engine::Vec3 getActivatedWind() const { return m_activatedWindForce * 20; }

private:
    RandomGenerator scriptRandom;
    engine::Vec3 m_activatedWindForce;
    WindPower lastWindPower = WindPower::None;
    int strong_Layer = -1;
    int week_layer = -1;
};
