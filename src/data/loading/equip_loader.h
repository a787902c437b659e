#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/loading/equip_path.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class Texture;
class Transform;
}  // namespace engine

class IEquipLoader {
public:
    using OnLoaded = std::function<void(engine::Ref<engine::Object> instance)>;

    virtual ~IEquipLoader() = default;

    virtual void init(const std::string& assetName, const std::string& skinName, EquipType kind) = 0;
    virtual void loadAsync(engine::Ref<engine::Transform> parent, OnLoaded onLoaded) = 0;
    virtual engine::Ref<engine::Object> loadSync(engine::Ref<engine::Transform> parent) = 0;
};

/// Makes a piece of equipment from a model and a skin that each come in a bundle of their own. A missing model gives
/// an empty handle, and a missing skin leaves the model's own. A load under way needs the loader no more.
class EquipLoader : public IEquipLoader {
public:
    /// `skinName` may be empty or "none".
    void init(const std::string& assetName, const std::string& skinName, EquipType kind) override;
    /// The skin follows in a later step than the callback. Before an `init` nothing happens.
    void loadAsync(engine::Ref<engine::Transform> parent, OnLoaded onLoaded) override;
    /// The skin follows in a later step.
    engine::Ref<engine::Object> loadSync(engine::Ref<engine::Transform> parent) override;
    void loadSkin(engine::Ref<engine::Object> instance) const;

protected:
    using Models = std::vector<engine::Ref<engine::Object>>;
    using Skins = std::vector<std::shared_ptr<engine::Texture>>;

    static engine::Ref<engine::Object> Place(const Models& models, const std::string& name,
                                             engine::Ref<engine::Transform> parent);
    /// Gives each mesh of the instance a material of its own, with the skin as its main texture.
    static void Dress(engine::Ref<engine::Object> instance, const Skins& skins);

    std::string asset_file_path;
    std::vector<std::string> asset_names;
    std::string assetImg_file_path;
    std::vector<std::string> assetImg_names;
    bool requiredLoadSkin = false;
};

/// Loads the skin first, so that the bow is never seen without it.
class BowLoader : public EquipLoader {
public:
    void loadAsync(engine::Ref<engine::Transform> parent, OnLoaded onLoaded) override;
    engine::Ref<engine::Object> loadSync(engine::Ref<engine::Transform> parent) override;

private:
    void LoadModel(engine::Ref<engine::Transform> parent, const Skins& skins, OnLoaded onLoaded) const;
};
