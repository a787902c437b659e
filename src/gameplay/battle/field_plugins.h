#pragma once

#include <vector>

#include "gameplay/battle/base_field.h"

namespace engine {
class Cloth;
}

// The plug-ins of the fields: each knows its field's light and shadow, and whether the wind shows there.

class MilitaryPlugin : public BaseField {
public:
    engine::Vec3 Default_Main_Light() const override { return {0.6f, -1, 0.6f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.58f}; }
    /// Its sky stands still.
    void windTakeEffect(engine::Vec3) override {}
};

class OutFactoryPlugin : public BaseField {
public:
    static void Describe(engine::Schema<OutFactoryPlugin>& schema);

    engine::Vec3 Default_Main_Light() const override { return {0.4f, -0.7f, 0.4f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, Daylight ? 0.67f : 0.42f}; }

private:
    bool Daylight = false;
};

/// For the rooms of combat stages.
class GarageCSPlugin : public BaseField {
public:
    engine::Vec3 Default_Main_Light() const override { return {0.7f, 3.04f, -2.68f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.5f}; }
};

class GaragePlugin : public BaseField {
public:
    engine::Vec3 Default_Main_Light() const override { return {}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.5f}; }
};

class HarbourPlugin : public BaseField {
public:
    engine::Vec3 Default_Main_Light() const override { return {0.27f, -0.19f, 0.95f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.24f}; }
};

/// Its flags fly in the wind.
class StadiumPlugin : public BaseField {
public:
    static void Describe(engine::Schema<StadiumPlugin>& schema);

    /// The acceleration of the flags for one component of the wind. It never falls so low that they hang still.
    static float Linear(float v);
    static engine::Vec3 linearInterpolate(engine::Vec3 wind) { return {Linear(wind.x), Linear(wind.y), 0}; }

    void windTakeEffect(engine::Vec3 wind) override;

private:
    std::vector<engine::Ref<engine::Cloth>> Horizontal_Flag, Vertial_Flag;
};

/// A stadium in which nothing answers the wind.
class StadiumPluginEx : public BaseField {
public:
    void windTakeEffect(engine::Vec3) override {}
};
