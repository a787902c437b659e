#pragma once

#include <memory>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class PassBuilder;

/// What shows an object to the cameras that see its layer, while it is enabled.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    static void Describe(Schema<Renderer>& schema);
    static ActiveList<Renderer>& All();

    void OnEnable() override;
    void OnDisable() override;

    /// A change to a shared material shows on everything that uses it. Null outside the list.
    std::shared_ptr<Material> SharedMaterial(int index = 0) const;
    const Materials& SharedMaterials() const { return materials; }
    /// Replaces the first.
    void SetMaterial(std::shared_ptr<Material> material);
    void SetMaterials(Materials list) { materials = std::move(list); }
    /// The material at `index`, first replaced by a copy unless it already is this renderer's own. A copy costs
    /// a draw call; a tint does not.
    std::shared_ptr<Material> OwnMaterial(int index = 0);

    /// The tint that all its colours are multiplied by.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Among transparent things, a higher order is drawn later whatever the distance.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// In the world; empty while there is nothing to show.
    virtual Bounds WorldBounds() const = 0;
    /// Hands over what it shows. It changes nothing.
    virtual void Submit(PassBuilder& pass) const = 0;

protected:
    const Material* FirstMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }

private:
    Materials materials;
    Color color = kWhite;
    int sortingOrder = 0;

    std::vector<std::weak_ptr<Material>> ownCopies;
};

}  // namespace engine
