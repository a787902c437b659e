/*
 * Small scene components that each act alone on their own object, its material or the scene's sky:
 * a trial blast, a pulsing light, sky and shader switches, timed removal and breakable things.
 * None calls another. Some do their work once in Start, others step by step in Update. References
 * that a scene may leave empty are tested before use, so a partly filled component does what it
 * can. The two that work on their renderer's material take the shared one and not a copy.
 */
#include "gameplay/battle/scene_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"

using engine::Ref;

void Explosion::Describe(engine::Schema<Explosion>& schema) {
    schema.Field("ExplodeVideoParticles", &Explosion::ExplodeVideoParticles)
        .Field("ExplodeVideoParticles_Ground", &Explosion::ExplodeVideoParticles_Ground)
        .Field("SmokeParticles", &Explosion::SmokeParticles)
        .Field("SparkParticles", &Explosion::SparkParticles)
        .Field("ExplodeLight", &Explosion::ExplodeLight)
        .Field("ExplodeAudio", &Explosion::ExplodeAudio)
        .Field("ScorchMark", &Explosion::ScorchMark)
        .Field("fadeStart", &Explosion::fadeStart)
        .Field("fadeEnd", &Explosion::fadeEnd)
        .Field("fadeTime", &Explosion::fadeTime);
}

// The first button plays the effects and starts the light's fade; the second pauses the particles
// and, through `pauseTime`, the fade's clock. The sound plays on, and the scorch mark stays once
// shown.
void Explosion::Update() {
    const Ref<engine::ParticleSystem> systems[] = {ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles,
                                                   SparkParticles};
    if (engine::Input::KeyDown(engine::Key::Fire1)) {
        for (const auto& system : systems) {
            if (system) system->Play();
        }
        if (ExplodeAudio) ExplodeAudio->Play();
        if (ScorchMark) ScorchMark->SetActive(true);
        pauseTime = 0;
        StartRoutine(FadeLight());
    }
    if (engine::Input::KeyDown(engine::Key::Fire2)) {
        for (const auto& system : systems) {
            if (system) system->Pause();
        }
        pauseTime = 1;
    }
}

// Moves the light from `fadeStart` to `fadeEnd` over `fadeTime` seconds. With the defaults 30, 0
// and 1, the intensity at 0.25 s is 22.5. While paused the routine keeps running but `t` stands
// still, so the light holds its value. A `fadeTime` of 0 skips the loop, and with it the division.
engine::Routine Explosion::FadeLight() {
    while (t < fadeTime) {
        if (pauseTime == 0) t += engine::Time::Delta();
        if (ExplodeLight) ExplodeLight->SetIntensity(std::lerp(fadeStart, fadeEnd, t / fadeTime));
        co_await engine::NextStep();
    }
    // `t` is a member, so it has to go back to 0 for the next blast to fade from the start.
    t = 0;
}

void TransformLightProbPower::Describe(engine::Schema<TransformLightProbPower>& schema) {
    schema.Field("blinkTime", &TransformLightProbPower::blinkTime)
        .Field("from", &TransformLightProbPower::from)
        .Field("to", &TransformLightProbPower::to);
}

// Without a renderer `mMat` stays null and Update does nothing.
void TransformLightProbPower::OnCreate() {
    if (const auto renderer = GetComponent<engine::MeshRenderer>()) mMat = renderer->SharedMaterial();
}

void TransformLightProbPower::Update() {
    if (!mMat) return;
    const float step = engine::Time::Delta();
    mLastUpdateTime += step;
    // `t` moves by one per second, up during the first `blinkTime` of each second and down for the
    // rest. With the default 0.5 it climbs from 0 to about 0.5 and falls back, so the value
    // written swings between 0.4 and about 0.55 and doesn't reach `to`. A longer `blinkTime` gains
    // more than it loses each second, until the clamp at 1 holds it.
    t = std::clamp(t + (std::fmod(mLastUpdateTime, 1.0f) < blinkTime ? step : -step), 0.0f, 1.0f);
    mMat->SetFloat("_LightProbeInt", std::lerp(from, to, t));
}

// Runs once, so a sky that is set after this step doesn't get the keyword.
void FantasiticSkyBox::Start() {
    const Ref<engine::Camera> eye = engine::Camera::Main();
    const Ref<engine::Environment> environment = eye ? eye->GetEnvironment() : nullptr;
    if (environment && environment->Sky()) environment->Sky()->EnableKeyword("_FANCY_STUFF");
}

// Looks the shader up by the name of the one in use; if none is found, the material keeps what it
// has.
void RefreshShader::Start() {
    const auto renderer = GetComponent<engine::Renderer>();
    const auto material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material || !material->GetShader()) return;
    if (const auto shader = engine::Shader::Find(material->GetShader()->name)) material->SetShader(shader);
}

void Tolvik_FX_Delete::Describe(engine::Schema<Tolvik_FX_Delete>& schema) {
    schema.Field("DeleteTime", &Tolvik_FX_Delete::DeleteTime);
}

void Tolvik_FX_Delete::Start() {
    engine::Destroy(GetObject(), DeleteTime);
}

void VXXQT_Destroyer::Describe(engine::Schema<VXXQT_Destroyer>& schema) {
    schema.Field("OnCollision", &VXXQT_Destroyer::OnCollision)
        .Field("OnMouseClick", &VXXQT_Destroyer::OnMouseClick)
        .Field("DestroyedPrefab", &VXXQT_Destroyer::DestroyedPrefab);
}

// Only a touch that began in this step counts, so a finger held down and dragged onto the object
// doesn't break it. The collider that the ray meets must sit on this very object, not on a child.
// The return stops at the first such touch.
void VXXQT_Destroyer::Update() {
    if (!OnMouseClick) return;
    const Ref<engine::Camera> eye = engine::Camera::Main();
    if (!eye) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        const auto met = engine::Physics::Raycast(eye->ScreenPointToRay(touch.position));
        if (met && met->collider->GetObject() == GetObject()) return ToDestroy();
    }
}

void VXXQT_Destroyer::OnContact(const engine::Contact&) {
    if (OnCollision) ToDestroy();
}

// `destroyed` keeps the wreck single if a touch and a contact, or several contacts, arrive before
// the object is gone. Without a prefab the object simply disappears.
void VXXQT_Destroyer::ToDestroy() {
    if (DestroyedPrefab && !destroyed) {
        const Ref<engine::Transform> own = GetTransform();
        const Ref<engine::Object> wreck = engine::Instantiate(DestroyedPrefab, own->Position(), own->Rotation());
        // Instantiate is given position and rotation only, so the scale is carried over
        // separately.
        wreck->GetTransform()->SetLocalScale(own->LocalScale());
        destroyed = true;
    }
    engine::Destroy(GetObject());
}
