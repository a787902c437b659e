#pragma once

#include "engine/scene/component.h"

/// What a field tells the battle about its light, and how it answers the wind.
class IBaseField {
public:
    virtual ~IBaseField() = default;

    virtual void windTakeEffect(engine::Vec3 wind) = 0;
    virtual engine::Vec3 sunDirection() const = 0;
    virtual engine::Color shadowColor() const = 0;
    virtual engine::Color sunColor() const = 0;
};

/// The plug-in on a field's root. It goes by the scene's sun and sky, and turns the clouds with the wind.
class BaseField : public engine::Component, public IBaseField {
public:
    static constexpr float MAX_WIND = 2;
    static constexpr float MAX_SKYBOX_ROTATE = 0.2f;

    /// The base has neither: asking it is logged, and gives a plain default.
    virtual engine::Vec3 Default_Main_Light() const;
    virtual engine::Color Default_Shadow_Color() const;

    void windTakeEffect(engine::Vec3 wind) override;
    engine::Vec3 sunDirection() const override;
    engine::Color shadowColor() const final { return Default_Shadow_Color(); }
    engine::Color sunColor() const final;

    void Start() override;
};
