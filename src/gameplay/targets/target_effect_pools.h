#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "gameplay/targets/target_enums.h"

namespace engine {
class AnimationClip;
class AudioClip;
class Object;
class Transform;
}  // namespace engine
class TargetManager;

/// The resources that a target shows or plays, by status. `Handle` holds an effect template or a sound clip.
template <class Handle>
class TargetEffectObject {
public:
    virtual ~TargetEffectObject() = default;

    /// `SpecOne` lists names below "Prefabs/Effect/effects/", split by commas. A name that finds nothing leaves its
    /// place empty; an empty list or "none" changes nothing.
    virtual void load(TargetEffStatus status, std::string_view SpecOne);
    /// Null for a status that was never loaded.
    virtual const std::vector<Handle>* getTargetEffect(TargetEffStatus status) const;
    /// Lets go of the resources, which others may still be using.
    virtual void clearAll() { m_FxSampe.clear(); }

protected:
    std::map<TargetEffStatus, std::vector<Handle>> m_FxSampe;
};

/// Keeps a hidden copy of each effect ready under `parent`.
class TargetFx : public TargetEffectObject<engine::Ref<engine::Object>> {
public:
    using Effect = engine::Ref<engine::Object>;

    /// For `Hit` the text pairs score indices with names: "0,1,2&dust,dust,spark".
    void load(TargetEffStatus status, std::string_view SpecOne) override;
    /// Destroys the copies.
    void clearAll() override;

    /// Null for a status that was never loaded.
    const std::vector<Effect>* getFxList(TargetEffStatus status) const;
    /// The hit effect of that score index, or else of index 0. Empty for any status but `Hit`.
    Effect getFxList(TargetEffStatus status, int scoreIdx) const;

    engine::Ref<engine::Transform> parent;

private:
    void generallyLoad(TargetEffStatus status, std::string_view SpecOne);
    void onlyLoadHit(std::string_view SpecOne);

    std::map<TargetEffStatus, std::vector<Effect>> m_FxGameObj;
    std::map<int, Effect> mHitFx;
};

class TargetAudioPool : public TargetEffectObject<std::shared_ptr<engine::AudioClip>> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// Names are below "Sound/"; "name@3" files the clip under the key 3.
    void load(TargetEffStatus status, std::string_view SpecOne) override;
    void clearAll() override;

    using TargetEffectObject::getTargetEffect;
    /// The clip with that key, or else any that has no key. May be null.
    Clip getTargetEffect(TargetEffStatus status, int index) const;
    Clip getRandomTargetEffect(TargetEffStatus status) const;

private:
    std::map<TargetEffStatus, std::map<int, Clip>> m_Audios;
};

class TargetEventAnimClip {
public:
    static constexpr std::string_view Eff_Base = "TargetsEtc";

    /// `SpecOne` is "bundle#clip". Null when it is not, or when there is no such clip.
    static std::shared_ptr<engine::AnimationClip> load(TargetManager& targetMgr, std::string_view SpecOne);
};
