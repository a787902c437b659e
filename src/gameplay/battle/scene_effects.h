#pragma once

#include <memory>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Light;
class Material;
class ParticleSystem;
}  // namespace engine

/// A blast to try out: the first fire button sets it off and the second holds its particles.
class Explosion : public engine::Component {
public:
    static void Describe(engine::Schema<Explosion>& schema);

    void Update() override;
    engine::Routine FadeLight();

private:
    engine::Ref<engine::ParticleSystem> ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles,
        SparkParticles;
    engine::Ref<engine::Light> ExplodeLight;
    engine::Ref<engine::AudioSource> ExplodeAudio;
    engine::Ref<engine::Object> ScorchMark;
    float fadeStart = 30, fadeEnd = 0, fadeTime = 1;
    float t = 0;
    float pauseTime = 0;
};

/// Makes the light a lamp gives its surroundings rise for half of each second and fall for the other half.
class TransformLightProbPower : public engine::Component {
public:
    static void Describe(engine::Schema<TransformLightProbPower>& schema);

    void OnCreate() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> mMat;
    float blinkTime = 0.5f, from = 0.4f, to = 0.7f;
    float mLastUpdateTime = 0, t = 0;
};

/// Turns on the scene sky's clouds.
class FantasiticSkyBox : public engine::Component {
public:
    static void Describe(engine::Schema<FantasiticSkyBox>&) {}
    void Start() override;
};

/// Gives its renderer's material its shader anew, by name.
class RefreshShader : public engine::Component {
public:
    static void Describe(engine::Schema<RefreshShader>&) {}
    void Start() override;
};

/// Removes its object `DeleteTime` seconds after its first step.
class Tolvik_FX_Delete : public engine::Component {
public:
    static void Describe(engine::Schema<Tolvik_FX_Delete>& schema);
    void Start() override;

private:
    float DeleteTime = 5;
};

/// Something that breaks when it is touched or knocked: its wreck takes its place.
class VXXQT_Destroyer : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<VXXQT_Destroyer>& schema);

    void Update() override;
    void OnContact(const engine::Contact& contact) override;
    void ToDestroy();

private:
    bool OnCollision = true;
    bool OnMouseClick = true;
    engine::Ref<engine::Object> DestroyedPrefab;
    bool destroyed = false;
};

/// Marks the gold prompt of a target; it moves by its clips alone.
class GoldPromptAnimation : public engine::Component {
public:
    static void Describe(engine::Schema<GoldPromptAnimation>&) {}
};

/// Marks a surface that would mirror the scene; this renderer shows it as it is.
class MirrorReflection : public engine::Component {
public:
    static void Describe(engine::Schema<MirrorReflection>&) {}
};
