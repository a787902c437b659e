/*
 * Gathers test components for effects and rendering, started by hand or by being placed in a
 * scene. The largest plays effect templates one after another while a second routine watches the
 * frame rate; the two share the current effect's name, and an empty name ends the watch. The
 * explosion demos have a common base that plays, pauses and resets a blast, with the clip, the
 * light's starting strength and a hook left to each demo. The others are independent: they switch
 * textures and objects, render a cubemap, attach a shadow or break a fruit.
 */
#include "tools/effect_tests.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/cubemap.h"
#include "engine/render/frame_builder.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "framework/device_info.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/battle/shadow_projector.h"
#include "gameplay/targets/break_fruit.h"

// CheckPracticeSystemTool

void CheckPracticeSystemTool::Describe(engine::Schema<CheckPracticeSystemTool>& schema) {
    schema.Method("BeginEffectTest", &CheckPracticeSystemTool::BeginEffectTest);
}

void CheckPracticeSystemTool::OnCreate() {
    m_FpsNextPeriod = engine::Time::RealNow() + 0.5f;
}

void CheckPracticeSystemTool::Update() {
    ++m_FpsAccumulator;
    if (engine::Time::RealNow() > m_FpsNextPeriod) {
        // Frames of half a second, doubled: 25 frames give 50, which `LogEffects` still counts as
        // slow.
        m_CurrentFps = m_FpsAccumulator * 2;
        m_FpsAccumulator = 0;
        m_FpsNextPeriod += 0.5f;
    }
}

// The order matters: the names must be there before they are played, and `LogEffects` quits as
// soon as it sees an empty `mEffectName`, which `PlayEffects` sets. It also quits on a rate of
// zero, so call this only after `Update` has finished its first half-second count.
void CheckPracticeSystemTool::BeginEffectTest() {
    GetAllFiles();
    StartRoutine(PlayEffects());
    StartRoutine(LogEffects());
}

void CheckPracticeSystemTool::GetAllFiles() {
    const std::filesystem::path folder =
        std::filesystem::path(DeviceInfo::StreamingPath()) / "resources/prefabs/effect";
    std::error_code error;
    // A missing folder leaves the list as it was, and the test then has nothing to add.
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const auto name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.ends_with(".meta")) continue;
        // Cuts at the first dot, so "Boom.prefab.json" becomes "Boom", and a name that begins with
        // a dot becomes empty and is skipped later. The subfolder is dropped as well:
        // `PlayEffects` looks for every name directly under "Prefabs/Effect" and passes over those
        // it can't find.
        found.push_back(name.substr(0, name.find('.')));
    }
    // Directory iteration has no fixed order; sorting makes runs comparable.
    std::sort(found.begin(), found.end());
    mEffectNames.insert(mEffectNames.end(), found.begin(), found.end());
}

engine::Routine CheckPracticeSystemTool::PlayEffects() {
    for (const auto& name : mEffectNames) {
        if (name.empty()) continue;
        mEffectName = fmt::format("Prefabs/Effect/{}", name);
        if (!engine::Resources::Exists<engine::Template>(mEffectName)) {
            engine::Log::Warning("{} is no effect that can be played on its own", mEffectName);
            continue;
        }
        // Ten copies play together, so a recorded rate is that of ten effects at once, not of one.
        for (int i = 0; i < 10; ++i) {
            const engine::Vec3 at{static_cast<float>(engine::Random::Range(-5, 5)),
                                  static_cast<float>(engine::Random::Range(5, 10)),
                                  static_cast<float>(engine::Random::Range(30, 50))};
            nudra::Utils::PlayEffectWithName(mEffectName, at, 5);
        }
        // Six seconds cover about twelve half-second counts for each effect. The first of them may
        // still include frames of the effect before.
        co_await engine::Seconds(6);
    }
    // The empty name tells `LogEffects` that the run is over, upon which it prints the results.
    mEffectName.clear();
    co_await engine::NextStep();
}

engine::Routine CheckPracticeSystemTool::LogEffects() {
    const float start = engine::Time::RealNow();
    while (true) {
        // Ends on an unmeasured rate, on the end of the playback, or after 6000 seconds, which at
        // 6 seconds each is enough for about 1000 effects.
        if (m_CurrentFps <= 0 || mEffectName.empty() || engine::Time::RealNow() - start >= 6000) {
            LogRenderInfo();
            co_await engine::NextStep();
            co_return;
        }
        if (m_CurrentFps <= 50) {
            engine::Log::Info("LogEffectInfo m_CurrentFps={}", m_CurrentFps);
            const auto recorded = mSlowEffectIndexDict.find(mEffectName);
            // Only a new low is recorded. Rates of 48, 45 and 47 for one effect add records for 48
            // and 45, so an effect can appear more than once in the results, its last record being
            // the slowest.
            if (recorded == mSlowEffectIndexDict.end() || m_CurrentFps < recorded->second) {
                mSlowEffectIndexDict[mEffectName] = m_CurrentFps;
                AddRenderInfo();
            }
        }
        co_await engine::Seconds(0.01f);
    }
}

void CheckPracticeSystemTool::AddRenderInfo() {
    // The record is filled from what drawing costs now.
    const engine::FrameStats stats = engine::MeasureFrame();
    RenderInfo info;
    info.prefabName = mEffectName;
    info.fps = m_CurrentFps;
    // One draw-call count fills both fields. Fields not set here keep the values of a fresh
    // `RenderInfo` and are printed as such.
    info.totalDC = info.batches = stats.drawCalls;
    info.t = stats.triangles;
    mSlowEffects.push_back(info);
}

std::vector<std::string> CheckPracticeSystemTool::LogRenderInfo() const {
    std::vector<std::string> lines;
    for (const auto& info : mSlowEffects) {
        lines.push_back(fmt::format(
            "被测试prefab：{} 最低fps：{} 总dc数：{} Batchs：{} SetPassCalls：{} 三角形：{} 顶点数：{} 蒙皮信息：{} "
            "动画信息：{} 静态合批：{} 静态合批dc数：{} 动态合批：{} 动态合批dc数：{} ",
            info.prefabName, info.fps, info.totalDC, info.batches, info.spc, info.t, info.v, info.skinMeshs, info.anims,
            info.sbs, info.sbsDC, info.dbs, info.dbsDC));
        engine::Log::Info("{}", lines.back());
    }
    return lines;
}

// StatuimProfilerTest

void StatuimProfilerTest::Describe(engine::Schema<StatuimProfilerTest>& schema) {
    schema.Field("root", &StatuimProfilerTest::root)
        .Field("groundRender", &StatuimProfilerTest::groundRender)
        .Field("texs", &StatuimProfilerTest::texs);
}

// Remembers each slot's texture before any button can clear it; `onTextureTest` has no other
// source to restore it from. Without a material the slots are still listed, with null as their
// texture.
void StatuimProfilerTest::Start() {
    const auto material = groundRender ? groundRender->SharedMaterial() : nullptr;
    for (const auto& slot : texs) {
        if (texsMap.contains(slot)) {
            engine::Log::Warning("The texture slot {} is named twice; it is listed once", slot);
            continue;
        }
        texsMap[slot] = material ? material->GetTexture(slot) : nullptr;
        shown[slot] = true;
    }
    if (root) {
        // Children start with their real state, whereas texture slots are taken to be on.
        for (const auto& child : root->Children()) shown[child->Node().Name()] = child->Node().ActiveSelf();
    }
}

void StatuimProfilerTest::Update() {
    gui.Begin();
    float y = 0;
    // Draws one row, flips the stored state on a tap and passes the new state to `changed`. Rows
    // are 96 high and 100 apart: with two slots they sit at 0 and 100, the separator at 200 and
    // the first child at 270.
    const auto toggle = [&](const std::string& label, auto changed) {
        const bool on = shown[label];
        if (gui.Button({0, y, 420, 96}, fmt::format("{} {}", on ? "☑" : "☐", label))) {
            shown[label] = !on;
            changed(label, !on);
        }
        y += 100;
    };
    // A slot named twice gets one row, in line with `Start`. The views point into `texs`, which
    // does not change during the loop.
    std::set<std::string_view> listed;
    for (const auto& slot : texs) {
        if (listed.insert(slot).second) toggle(slot, [this](const std::string& s, bool v) { onTextureTest(s, v); });
    }
    gui.Label({0, y, 420, 60}, "=================");
    y += 70;
    if (root) {
        for (const auto& child : root->Children()) {
            toggle(child->Node().Name(), [this](const std::string& c, bool v) { onToggleValueChanged(c, v); });
        }
    }
    gui.End();
}

void StatuimProfilerTest::onToggleValueChanged(const std::string& child, bool visible) {
    if (!root) return;
    if (const auto found = root->Find(child)) found->Node().SetActive(visible);
}

void StatuimProfilerTest::onTextureTest(const std::string& slot, bool visible) {
    if (!groundRender) return;
    const auto material = groundRender->SharedMaterial();
    if (!material) return;
    const auto remembered = texsMap.find(slot);
    // Switching on puts the remembered texture back; switching off, or a slot that `Start` did not
    // see, sets null.
    material->SetTexture(slot, visible && remembered != texsMap.end() ? remembered->second : nullptr);
}

// Clears the texture without touching `texsMap` or the button's state, so switching that slot off
// and on again restores it if `texs` lists it.
void StatuimProfilerTest::onDeleteBtnClick() {
    if (const auto material = groundRender ? groundRender->SharedMaterial() : nullptr)
        material->SetTexture("_MainTex", nullptr);
}

// FullTurbo, RenderToCubeMap, Find_Missing_Shader

void FullTurbo::Describe(engine::Schema<FullTurbo>&) {}

void FullTurbo::Start() {
    engine::Application::SetTargetFrameRate(60);
}

void RenderToCubeMap::Describe(engine::Schema<RenderToCubeMap>& schema) {
    schema.Field("Target", &RenderToCubeMap::Target)
        .Field("newOne", &RenderToCubeMap::newOne)
        .Method("renderToCubemap", &RenderToCubeMap::renderToCubemap);
}

void RenderToCubeMap::renderToCubemap() {
    if (!Target || !newOne) return;
    // A temporary camera at the target's position draws into `newOne`. It is destroyed at once, so
    // it takes no part in later frames.
    const engine::Ref<engine::Object> probe = engine::Object::Create("Cubemap_Camera");
    probe->GetTransform()->SetPosition(Target->Position());
    probe->AddComponent<engine::Camera>()->RenderToCubemap(*newOne);
    engine::DestroyNow(probe);
}

void Find_Missing_Shader::Describe(engine::Schema<Find_Missing_Shader>& schema) {
    schema.Field("Shader_Names", &Find_Missing_Shader::Shader_Names)
        .Field("Miss_Mats", &Find_Missing_Shader::Miss_Mats);
}

// The explosions

template <class Demo>
void ExplodeDemo::DescribeDemo(engine::Schema<Demo>& schema) {
    // Registers what both demos have in common. The intact and exploding objects are left to each
    // demo, because their field names differ.
    schema.Field("ExplodeVideoParticles", &Demo::ExplodeVideoParticles)
        .Field("ExplodeVideoParticles_Ground", &Demo::ExplodeVideoParticles_Ground)
        .Field("SmokeParticles", &Demo::SmokeParticles)
        .Field("SparkParticles", &Demo::SparkParticles)
        .Field("ExplodeLight", &Demo::ExplodeLight)
        .Field("ExplodeAudio", &Demo::ExplodeAudio)
        .Field("ScorchMark", &Demo::ScorchMark)
        .Field("fadeStart", &Demo::fadeStart)
        .Field("fadeEnd", &Demo::fadeEnd)
        .Field("fadeTime", &Demo::fadeTime)
        .Method("Explode", &Demo::Explode)
        .Method("PauseBlast", &Demo::PauseBlast)
        .Method("ResetBlast", &Demo::ResetBlast);
}

// Some of these may be unset, so each caller tests every entry before using it.
std::vector<engine::Ref<engine::ParticleSystem>> ExplodeDemo::Particles() const {
    return {ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles, SparkParticles};
}

void ExplodeDemo::Update() {
    if (engine::Input::KeyDown(engine::Key::Fire1)) Explode();
    if (engine::Input::KeyDown(engine::Key::Fire2)) PauseBlast();
    if (engine::Input::KeyDown(engine::Key::Fire3)) ResetBlast();
}

void ExplodeDemo::Explode() {
    if (intact) intact->SetActive(false);
    if (exploding) {
        // The object is made active before its clip is played, since it is hidden both by
        // `ResetBlast` and until the blast.
        exploding->SetActive(true);
        if (const auto clips = exploding->GetComponent<engine::ClipPlayer>()) clips->Play(clipName);
    }
    for (const auto& particles : Particles()) {
        if (particles) particles->Play();
    }
    if (ExplodeAudio) ExplodeAudio->Play();
    if (ScorchMark) ScorchMark->SetActive(true);
    // Zero lets the light's fade advance; after `PauseBlast` it would otherwise stand still.
    pauseTime = 0;
    OnExplode();
    StartRoutine(Fade());
}

void ExplodeDemo::PauseBlast() {
    if (exploding) {
        if (const auto clips = exploding->GetComponent<engine::ClipPlayer>()) clips->Stop(clipName);
    }
    for (const auto& particles : Particles()) {
        if (particles) particles->Pause();
    }
    // `Fade` keeps running while this is set but no longer adds time, so the light holds its
    // strength.
    pauseTime = 1;
}

void ExplodeDemo::ResetBlast() {
    if (exploding) {
        // The clip is stopped while its object is still active; the objects are swapped back only
        // afterwards.
        if (const auto clips = exploding->GetComponent<engine::ClipPlayer>()) clips->Stop(clipName);
    }
    for (const auto& particles : Particles()) {
        if (particles) particles->Stop();
    }
    if (intact) intact->SetActive(true);
    if (exploding) exploding->SetActive(false);
    if (ScorchMark) ScorchMark->SetActive(false);
}

// Moves the light from `fadeStart` to `fadeEnd` in step with `t`: from 15 to 0, half of `fadeTime`
// gives 7.5. The clamp keeps the last step, which may pass `fadeTime`, from overshooting the end
// value. With a `fadeTime` of zero the loop is not entered, so there is no division by zero.
engine::Routine ExplodeDemo::Fade() {
    while (t < fadeTime) {
        if (pauseTime == 0) t += engine::Time::Delta();
        if (ExplodeLight)
            ExplodeLight->SetIntensity(engine::Lerp(fadeStart, fadeEnd, std::clamp(t / fadeTime, 0.0f, 1.0f)));
        co_await engine::NextStep();
    }
    // `t` is a member, so without this the next blast would find the fade already over.
    t = 0;
}

void PropaneTank_Explode::Describe(engine::Schema<PropaneTank_Explode>& schema) {
    DescribeDemo(schema);
    schema.Field("PropaneTank", &PropaneTank_Explode::intact)
        .Field("PropaneTankExplode", &PropaneTank_Explode::exploding);
}

PropaneTank_Explode::PropaneTank_Explode() {
    clipName = "PropaneTankExplodeAnim";
    fadeStart = 15;
}

void Crate_Explode::Describe(engine::Schema<Crate_Explode>& schema) {
    DescribeDemo(schema);
    schema.Field("Crate", &Crate_Explode::intact)
        .Field("CrateExplode", &Crate_Explode::exploding)
        .Field("WoodPieces", &Crate_Explode::woodPieces);
}

Crate_Explode::Crate_Explode() {
    // The name must match a clip on the exploding object, as `Explode` and the two stopping
    // methods ask for it by this name.
    clipName = "CrateExplodeAnim";
    fadeStart = 30;
}

// Called by `Explode` once the pieces' object is active. Shifts the texture by half its width, so
// a point that read u = 0.25 now reads 0.75. The offset is set, not added, so a second blast
// leaves it the same.
void Crate_Explode::OnExplode() {
    for (const auto& piece : woodPieces) {
        if (const auto material = piece ? piece->SharedMaterial() : nullptr)
            material->SetTextureOffset("_MainTex", {0.5f, 0});
    }
}

// PluginTest, ShootFruit

void PluginTest::Describe(engine::Schema<PluginTest>& schema) {
    schema.Field("cue", &PluginTest::cue);
}

void PluginTest::Start() {
    const auto loaded = engine::Resources::Load<engine::Template>("Unpack/HardShadowProjector");
    if (!loaded) throw std::runtime_error("the template Unpack/HardShadowProjector is missing");
    const auto shadow = engine::Instantiate(loaded->Root());
    // Without a projector in the template or a `cue`, the instance stays in the scene but follows
    // nothing. The caster is registered before tracking starts.
    if (const auto projector = shadow->GetComponentInChildren<ShadowProjector>(); projector && cue) {
        projector->SetTarget(cue);
        projector->addShadowCaster(cue);
        projector->trackMoving();
    }
}

void ShootFruit::Describe(engine::Schema<ShootFruit>&) {}

void ShootFruit::Update() {
    // Tests for a key or finger being held, not newly pressed, so `Run` is called on every frame
    // of the hold.
    if (!engine::Input::KeyHeld(engine::Key::Fire1) && engine::Input::TouchCount() == 0) return;
    if (const auto fruit = GetComponent<BreakFruit>()) fruit->Run();
}
