#pragma once

#include <string>

#include "data/loading/equip_prefab_loader.h"

/// Loads the projectile and its decal. Unlike the other equipment loaders it hands over templates, not instances.
class ArrowLoader : public EquipPrefabLoader {
public:
    void loadScar(OnLoaded onLoaded);
    void LoadAsync(engine::Ref<engine::Transform> root, OnLoaded onLoaded) override;

private:
    std::string ScarAbPath = "Prefabs/Arrow/arrow_scar";
};
