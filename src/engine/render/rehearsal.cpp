#include "engine/render/rehearsal.h"

#include "engine/render/material.h"
#include "engine/resources/resources.h"

namespace engine {

Rehearsal::Rehearsal() {
    const auto add = [&](Geometry geometry, std::string_view path) {
        if (const auto material = Resources::Load<Material>(path)) {
            materials.push_back(material);
            remaining.push_back({geometry, material.get()});
        }
    };
    for (const char* path : {"Materials/Lit", "Materials/Metal", "Materials/Glow", "Materials/Baked"}) {
        add(Geometry::Solid, path);
    }
    add(Geometry::Sky, "Materials/Sky");
    add(Geometry::Flat, "Particles/Spark");
    remaining.push_back({Geometry::Shadow});
    remaining.push_back({Geometry::Flat});
    remaining.push_back({Geometry::Flat, nullptr, &atlas});
    remaining.push_back({Geometry::Flat, nullptr, &glyphs});
}

bool Rehearsal::Next(Frame& frame) {
    if (remaining.empty()) return false;
    frame.Clear();
    for (const Vec3 corner : {kZero, kUp, kRight}) {
        frame.indices.push_back(static_cast<std::uint32_t>(frame.indices.size()));
        frame.solidVertices.push_back({corner, kUp, {}, {}});
        frame.flatVertices.push_back({corner, {}, {}});
    }
    Pass& pass = frame.passes.emplace_back();
    pass.view = View::Flat({100, 100});
    pass.calls.push_back({remaining.back(), 0, 3});
    remaining.pop_back();
    return true;
}

}  // namespace engine
