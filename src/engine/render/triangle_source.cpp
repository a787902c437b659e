/*
 * Keeps one list, shared by the whole program, of the sources to ask for triangles. It holds plain
 * pointers and owns nothing, so a source must be removed before it is destroyed.
 */
#include "engine/render/triangle_source.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<TriangleSource*>& Sources() {
    static std::vector<TriangleSource*> sources;
    return sources;
}

}  // namespace

void AddTriangleSource(TriangleSource& source) {
    // Adding a source twice has no effect, so one removal is enough.
    if (std::ranges::count(Sources(), &source) == 0) Sources().push_back(&source);
}

void RemoveTriangleSource(TriangleSource& source) {
    std::erase(Sources(), &source);
}

std::span<TriangleSource* const> TriangleSources() {
    // The span looks into the list itself and is invalid once a source is added or removed.
    return Sources();
}

}  // namespace engine
