#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/loading/equip_path.h"
#include "engine/core/ref.h"

class DetectHardware;

namespace engine {
class Object;
class Transform;
}  // namespace engine

class IEquipPrefabLoader {
public:
    using OnLoaded = std::function<void(engine::Ref<engine::Object> instance)>;

    virtual ~IEquipPrefabLoader() = default;

    virtual void init(const std::string& assetName, const DetectHardware* hardware, EquipType equip) = 0;
    virtual void skip(const std::vector<std::string>& skinPaths) = 0;
    virtual void LoadAsync(engine::Ref<engine::Transform> root, OnLoaded onLoaded) = 0;
};

/// Makes a piece of equipment from its template, with the material that suits the device.
class EquipPrefabLoader : public IEquipPrefabLoader {
public:
    /// Without `hardware` the template's own material stays.
    void init(const std::string& assetName, const DetectHardware* hardware, EquipType equip) override;
    /// Always throws: skins cannot be changed.
    void skip(const std::vector<std::string>& skinPaths) override;
    /// Calls back in a later step with an instance under `root`, which may be empty; never before an `init` or for a
    /// missing template. The load needs the loader no more, which may be given another `init` or be dropped at once.
    void LoadAsync(engine::Ref<engine::Transform> root, OnLoaded onLoaded) override;

protected:
    /// An instance at the origin of `root`, with the material for `hardware`.
    static engine::Ref<engine::Object> Place(engine::Ref<engine::Object> prefab, engine::Ref<engine::Transform> root,
                                             const DetectHardware* hardware);

    std::string mPrefabPath;
    std::string mPrefabName;
    EquipType mEquipType = EquipType::Arm;
    const DetectHardware* mHardwareConf = nullptr;
};
