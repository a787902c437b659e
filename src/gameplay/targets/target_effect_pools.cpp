/*
 * Turns text lists into effects, sounds and event clips, and hands them out by target status. The
 * shared base keeps the loaded resources. TargetFx goes on to build hidden scene copies from them
 * and maps score indices to the hit copies, while TargetAudioPool splits its clips into keyed and
 * unkeyed ones. Loading a status again with a usable list replaces its resources.
 */
#include "gameplay/targets/target_effect_pools.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/common_defines.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/targets/target_manager.h"

using QV::Data::CommonDefines::IsEmptyString;

namespace {

void LoadInto(TargetFx::Effect& effect, const std::string& path) {
    effect = engine::LoadTemplate(path);
}

void LoadInto(TargetAudioPool::Clip& clip, const std::string& path) {
    clip = engine::Resources::Load<engine::AudioClip>(path);
}

// Looks up without inserting, unlike the map's operator[], so the getters can be const and a
// status never loaded stays absent. The pointer leads into the map and ends with its entry.
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

template <class Handle>
void TargetEffectObject<Handle>::load(TargetEffStatus status, std::string_view SpecOne) {
    if (IsEmptyString(SpecOne)) return;
    std::vector<Handle>& samples = m_FxSampe[status] = {};
    for (const std::string& name : engine::Split(SpecOne, ',')) {
        // The slot is added before the name is checked, so "a,,b" still gives three places with
        // the middle one empty.
        Handle& sample = samples.emplace_back();
        if (!name.empty()) LoadInto(sample, "Prefabs/Effect/effects/" + name);
    }
}

template <class Handle>
const std::vector<Handle>* TargetEffectObject<Handle>::getTargetEffect(TargetEffStatus status) const {
    return FindIn(m_FxSampe, status);
}

// The template's bodies stand in this source file, so each Handle type needs an instantiation here
// and a LoadInto overload above.
template class TargetEffectObject<TargetFx::Effect>;
template class TargetEffectObject<TargetAudioPool::Clip>;

void TargetFx::load(TargetEffStatus status, std::string_view SpecOne) {
    if (status == TargetEffStatus::Hit) {
        onlyLoadHit(SpecOne);
    } else {
        generallyLoad(status, SpecOne);
    }
}

void TargetFx::generallyLoad(TargetEffStatus status, std::string_view SpecOne) {
    // The base load has the same check, but without this one an empty list would still destroy the
    // copies and rebuild them from the old samples.
    if (IsEmptyString(SpecOne)) return;
    TargetEffectObject::load(status, SpecOne);

    std::vector<Effect>& copies = m_FxGameObj[status];
    for (const Effect& replaced : std::exchange(copies, {})) engine::Destroy(replaced);
    for (const Effect& sample : m_FxSampe[status]) {
        // Empty samples get no copy, so a position in the copies need not match the position in
        // the samples.
        if (!sample) continue;
        const Effect copy = copies.emplace_back(engine::Instantiate(sample));
        copy->SetActive(false);
        if (parent) SceneUtils::AddChild(copy, parent);
    }
}

// For "0,1,2&dust,dust,spark" the distinct names are dust and spark, so two copies are built:
// indices 0 and 1 share the dust copy and 2 gets spark. Text without a usable part after the '&'
// changes nothing.
void TargetFx::onlyLoadHit(std::string_view SpecOne) {
    const std::vector<std::string> halves = engine::Split(SpecOne, '&');
    if (halves.size() < 2 || IsEmptyString(halves[1])) return;
    const std::vector<std::string> indices = engine::Split(halves[0], ',');
    const std::vector<std::string> names = engine::Split(halves[1], ',');

    std::vector<std::string> distinct;
    for (const std::string& name : names) {
        if (std::ranges::find(distinct, name) == distinct.end()) distinct.push_back(name);
    }
    generallyLoad(TargetEffStatus::Hit, fmt::format("{}", fmt::join(distinct, ",")));

    const std::vector<Effect>& copies = m_FxGameObj[TargetEffStatus::Hit];
    for (std::size_t i = 0; i < std::min(indices.size(), names.size()); ++i) {
        // Compared by the beginning of the name, so a copy whose name carries a suffix still
        // matches.
        const auto copy = std::ranges::find_if(
            copies, [&](const Effect& each) { return each && each->Name().starts_with(names[i]); });
        // An index that is no number counts as 0, and a repeated index keeps its last effect. A
        // null stored here sends getFxList on to index 0.
        mHitFx[engine::ParseInt(indices[i]).value_or(0)] = copy == copies.end() ? nullptr : *copy;
    }
}

const std::vector<TargetFx::Effect>* TargetFx::getFxList(TargetEffStatus status) const {
    return FindIn(m_FxGameObj, status);
}

TargetFx::Effect TargetFx::getFxList(TargetEffStatus status, int scoreIdx) const {
    if (status != TargetEffStatus::Hit) return nullptr;
    for (const int index : {scoreIdx, 0}) {
        if (const Effect* copy = FindIn(mHitFx, index); copy && *copy) return *copy;
    }
    return nullptr;
}

void TargetFx::clearAll() {
    TargetEffectObject::clearAll();
    for (const auto& [status, copies] : m_FxGameObj) {
        for (const Effect& copy : copies) engine::Destroy(copy);
    }
    m_FxGameObj.clear();
    // These handles point to copies already destroyed through m_FxGameObj, so they are only
    // dropped.
    mHitFx.clear();
}

// From "bang@3,crack,thud@0" bang is filed under key 3, while crack and thud join the unkeyed
// clips, since key 0 or an unreadable key counts as none. An entry that does not split into
// exactly two parts at '@' is used whole as the name.
void TargetAudioPool::load(TargetEffStatus status, std::string_view SpecOne) {
    if (IsEmptyString(SpecOne)) return;
    std::vector<Clip>& unkeyed = m_FxSampe[status] = {};
    std::map<int, Clip>& keyed = m_Audios[status] = {};
    for (const std::string& entry : engine::Split(SpecOne, ',')) {
        // Skipped rather than kept as an empty place, because unkeyed clips are picked at random
        // and not by position.
        if (entry.empty()) continue;
        const std::vector<std::string> parts = engine::Split(entry, '@');
        const bool hasKey = parts.size() == 2;
        const int key = hasKey ? engine::ParseInt(parts[1]).value_or(0) : 0;
        LoadInto(key != 0 ? keyed[key] : unkeyed.emplace_back(), "Sound/" + (hasKey ? parts[0] : entry));
    }
}

// Index 0 goes straight to the random pick, since load files nothing under key 0.
TargetAudioPool::Clip TargetAudioPool::getTargetEffect(TargetEffStatus status, int index) const {
    const auto* keyed = FindIn(m_Audios, status);
    const Clip* clip = keyed ? FindIn(*keyed, index) : nullptr;
    return clip && *clip ? *clip : getRandomTargetEffect(status);
}

TargetAudioPool::Clip TargetAudioPool::getRandomTargetEffect(TargetEffStatus status) const {
    const std::vector<Clip>* unkeyed = getTargetEffect(status);
    return unkeyed && !unkeyed->empty() ? engine::Random::Pick(*unkeyed) : nullptr;
}

void TargetAudioPool::clearAll() {
    TargetEffectObject::clearAll();
    m_Audios.clear();
}

std::shared_ptr<engine::AnimationClip> TargetEventAnimClip::load(TargetManager& targetMgr, std::string_view SpecOne) {
    const auto bundle = SceneUtils::findDefaultHandle(SpecOne, '#');
    const auto asset = SceneUtils::findAssetName(SpecOne, '#');
    if (!bundle || !asset) return nullptr;
    // Only the bundle name is lowered: "Bees#Fly" asks for Fly in "TargetsEtc/bees".
    return targetMgr.loadAsset<engine::AnimationClip>(fmt::format("{}/{}", Eff_Base, engine::ToLower(*bundle)), *asset);
}
