/*
 * Keeps the list of enabled renderers and each one's materials. Enabling and disabling add to and
 * remove from that list, while OwnMaterial swaps a shared material for a private copy when first
 * asked.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("materials", &Renderer::materials)
        .Field("color", &Renderer::color)
        .Field("sortingOrder", &Renderer::sortingOrder);
}

ActiveList<Renderer>& Renderer::All() {
    static ActiveList<Renderer> renderers;
    return renderers;
}

void Renderer::OnEnable() {
    All().Add(this);
}

void Renderer::OnDisable() {
    All().Remove(this);
}

std::shared_ptr<Material> Renderer::SharedMaterial(int index) const {
    return index >= 0 && index < std::ssize(materials) ? materials[index] : nullptr;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // An empty list has no front to assign to, so a slot is made first.
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial(int index) {
    const std::shared_ptr<Material> present = SharedMaterial(index);
    // An expired entry locks to null, which cannot match because a null `present` returns first.
    const auto isPresent = [&](const std::weak_ptr<Material>& copy) { return copy.lock() == present; };
    if (!present || std::ranges::any_of(ownCopies, isPresent)) return present;

    std::erase_if(ownCopies, [](const std::weak_ptr<Material>& copy) { return copy.expired(); });
    // Only this slot gets the copy; another slot with the same material keeps the shared one.
    materials[index] = present->Copy();
    ownCopies.push_back(materials[index]);
    return materials[index];
}

}  // namespace engine
