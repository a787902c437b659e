#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "tools/dev_gui.h"

// Components that developers place in test scenes to measure what effects cost and to look at them.

namespace engine {
class AudioSource;
class Cubemap;
class ClipPlayer;
class Light;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Texture;
}  // namespace engine

/// Plays every effect of the package ten times at once, one after another, and logs what each cost at its worst.
class CheckPracticeSystemTool : public engine::Component {
public:
    static void Describe(engine::Schema<CheckPracticeSystemTool>& schema);

    struct RenderInfo {
        std::string prefabName;
        int fps = 0, totalDC = 0, batches = 0, spc = 0, sbsDC = 0, sbs = 0, dbsDC = 0, dbs = 0, t = 0, v = 0,
            skinMeshs = 0, anims = 0;
    };

    void OnCreate() override;
    void Update() override;

    /// Finds the effects and starts the sweep; a second call sweeps the names twice.
    void BeginEffectTest();
    void GetAllFiles();
    void AddRenderInfo();
    /// One line a record; returns them too.
    std::vector<std::string> LogRenderInfo() const;

    std::vector<std::string> mEffectNames;
    std::string mEffectName;
    std::map<std::string, int> mSlowEffectIndexDict;
    std::vector<RenderInfo> mSlowEffects;
    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;

private:
    engine::Routine PlayEffects();
    engine::Routine LogEffects();
};

/// Shows and hides the parts of a model and the texture slots of its ground, by toggles.
class StatuimProfilerTest : public engine::Component {
public:
    static void Describe(engine::Schema<StatuimProfilerTest>& schema);

    /// A slot named twice is listed once, with a warning.
    void Start() override;
    void Update() override;

    void onToggleValueChanged(const std::string& child, bool visible);
    void onTextureTest(const std::string& slot, bool visible);
    void onAddBtnClick() {}
    void onDeleteBtnClick();

    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Renderer> groundRender;
    std::vector<std::string> texs{"_MainTex", "_RTex", "_GTex", "_BTex", "_ATex", "_MaskTex"};

private:
    std::map<std::string, std::shared_ptr<engine::Texture>> texsMap;
    std::map<std::string, bool> shown;
    QV::Test::DevGui gui{*this};
};

/// Asks for 60 frames a second.
class FullTurbo : public engine::Component {
public:
    static void Describe(engine::Schema<FullTurbo>& schema);
    void Start() override;
};

/// Draws what can be seen from `Target` into the six faces of `newOne`.
class RenderToCubeMap : public engine::Component {
public:
    static void Describe(engine::Schema<RenderToCubeMap>& schema);

    /// From a camera of its own at `Target`'s position, which is gone again when it returns. Nothing unless both are
    /// set.
    void renderToCubemap();

    engine::Ref<engine::Transform> Target;
    std::shared_ptr<engine::Cubemap> newOne;
};

/// Only holds lists that a developer fills.
class Find_Missing_Shader : public engine::Component {
public:
    static void Describe(engine::Schema<Find_Missing_Shader>& schema);

    std::vector<std::string> Shader_Names;
    std::vector<engine::Ref<engine::Renderer>> Miss_Mats;
};

/// A blast that Fire1 sets off, Fire2 freezes and Fire3 undoes: the object gives way to its exploding form, with
/// particles, sound, a scorch mark and a flash that fades.
class ExplodeDemo : public engine::Component {
public:
    void Update() override;

    void Explode();
    void PauseBlast();
    void ResetBlast();

protected:
    template <class Demo>
    static void DescribeDemo(engine::Schema<Demo>& schema);

    virtual void OnExplode() {}

    engine::Ref<engine::Object> intact, exploding;
    std::string clipName;
    engine::Ref<engine::ParticleSystem> ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles,
        SparkParticles;
    engine::Ref<engine::Light> ExplodeLight;
    engine::Ref<engine::AudioSource> ExplodeAudio;
    engine::Ref<engine::Object> ScorchMark;
    float fadeStart = 15, fadeEnd = 0, fadeTime = 1;
    float t = 0, pauseTime = 0;

private:
    engine::Routine Fade();
    std::vector<engine::Ref<engine::ParticleSystem>> Particles() const;
};

class PropaneTank_Explode : public ExplodeDemo {
public:
    static void Describe(engine::Schema<PropaneTank_Explode>& schema);
    PropaneTank_Explode();
};

class Crate_Explode : public ExplodeDemo {
public:
    static void Describe(engine::Schema<Crate_Explode>& schema);
    Crate_Explode();

private:
    void OnExplode() override;

    std::vector<engine::Ref<engine::Renderer>> woodPieces;
};

/// Puts a hard shadow under `cue`.
class PluginTest : public engine::Component {
public:
    static void Describe(engine::Schema<PluginTest>& schema);
    void Start() override;

    engine::Ref<engine::Transform> cue;
};

/// Shatters the fruit on its object while the pointer is held.
class ShootFruit : public engine::Component {
public:
    static void Describe(engine::Schema<ShootFruit>& schema);
    void Update() override;
};
