/*
 * Lists draw states in the constructor, then hands them out one a call as tiny frames until the
 * list is empty. The states hold plain pointers to materials and to this object's own textures, so
 * both must outlive the list.
 */
#include "engine/render/rehearsal.h"

#include "engine/render/material.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr int kFramesOfTheStart = 30;

}  // namespace

Rehearsal::Rehearsal() {
    const auto add = [&](Geometry geometry, std::string_view path, const Texture* texture = nullptr) {
        if (const auto material = Resources::Load<Material>(path)) {
            // Keeps the material alive, since the state below holds only its raw pointer. One that
            // fails to load is left out of both lists.
            materials.push_back(material);
            remaining.push_back({geometry, material.get(), texture});
        }
    };
    for (const char* path :
         {"Materials/Lit", "Materials/Metal", "Materials/Glow", "Materials/Baked", "Materials/OnTop"}) {
        add(Geometry::Solid, path);
    }
    add(Geometry::Sky, "Materials/Sky");
    add(Geometry::Solid, "Materials/Lit", &tiles);
    for (const char* path : {"Particles/Spark", "Particles/Smoke"}) add(Geometry::Flat, path);
    for (const char* path : {"Materials/OnTop", "Materials/Gray"}) add(Geometry::Flat, path, &wideAtlas);
    remaining.push_back({Geometry::Shadow});
    remaining.push_back({Geometry::Flat});
    for (const Texture* texture : {&wideAtlas, &oddAtlas, &glyphs}) {
        for (const bool depthTest : {true, false})
            remaining.push_back({Geometry::Flat, nullptr, texture, std::nullopt, depthTest});
    }
}

bool Rehearsal::Next(Frame& frame) {
    // The first 30 calls only count; the 31st gives the first frame.
    if (remaining.empty() || ++framesWaited <= kFramesOfTheStart) return false;
    frame.Clear();
    // The index is the list's size before the push, giving 0, 1, 2. Both vertex lists are filled,
    // so solid and flat states alike find their corners.
    for (const Vec3 corner : {kZero, kUp, kRight}) {
        frame.indices.push_back(static_cast<std::uint32_t>(frame.indices.size()));
        frame.solidVertices.push_back({corner, kUp, {}, {}});
        frame.flatVertices.push_back({corner, {}, {}});
    }
    Pass& pass = frame.passes.emplace_back();
    pass.view = View::Flat({100, 100});
    // States are taken from the back, so the last one listed is shown first.
    pass.calls.push_back({remaining.back(), 0, 3});
    remaining.pop_back();
    return true;
}

}  // namespace engine
