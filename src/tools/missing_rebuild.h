#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Object;
}
namespace QV::Loader {
class AssetBundle;
}

/// Mends what objects loaded from bundles arrive without: the shaders of field scenes and weather effects, and the
/// meshes, shaders and clips of range targets, by the two rebuild tables "TargetMissing.cfg" and
/// "TargetAnimMissing.cfg".
namespace QV::Missing {

/// A scene object, or a child, and the shader that its material needs again.
struct MissingFieldSuit {
    std::string GoInHierarchy;
    std::string ShaderName;
};

namespace Field_Missing {
/// The fixes of a field, by its name in any case; none for a field that needs none.
std::optional<std::vector<MissingFieldSuit>> getMissing(std::string_view fieldName);
/// Gives the named objects of the loaded field scene their shaders. Objects that are not there are passed over.
void MakeUp(std::string_view fieldName);
}  // namespace Field_Missing

namespace Env_Missing_Rebuild {
/// The fixes of a weather effect, by its name in any case; none for an empty name or one that needs none.
std::optional<std::vector<MissingFieldSuit>> getHandler(std::string_view effectName);
/// Gives the particle renderers below `obj` their shaders.
void MakeUp(std::string_view effectName, engine::Ref<engine::Object> obj);
}  // namespace Env_Missing_Rebuild

/// The target rebuild. A target is named group "@" asset; its bundles are "Target/NAME.ab" in the writable root,
/// and they and what is made from them are pooled until `Clean`.
class Target_Missing {
public:
    /// The key of a target's row in "TargetMissing.cfg": a few groups share one row, the rest go by their asset.
    static std::string getHandler(std::string_view asset, std::string_view group);

    /// Makes the meshes that the target's bundle lacks, inactive, each once.
    static void MakeUpMesh(std::string_view targetName);
    /// Sets the shaders that the target's row names on the children of `obj`.
    static void MakeUpShader(std::string_view targetName, engine::Ref<engine::Object> obj);
    /// Attaches and plays the clips that the row of the whole target name in "TargetAnimMissing.cfg" names.
    static void MakeUpAnimation(std::string_view targetName, engine::Ref<engine::Object> obj);
    /// Puts the parts of two moving targets where their clips expect them.
    static void setTransform(std::string_view targetName, engine::Ref<engine::Object> obj);
    /// Closes the pooled bundles, keeping what was made from them, and empties both pools.
    static void Clean();

    static std::size_t PooledBundles() { return AssetPool.size(); }
    static std::size_t PooledObjects() { return GoPool.size(); }

private:
    /// Null when the file is missing, which is logged as a warning, or damaged; a miss is pooled too, and so tried
    /// once.
    static std::shared_ptr<Loader::AssetBundle> Bundle(const std::string& fileName);
    /// An instance of the asset, made once; null without one.
    static engine::Ref<engine::Object> Pooled(const std::shared_ptr<Loader::AssetBundle>& bundle,
                                              const std::string& assetName);

    static inline std::map<std::string, std::shared_ptr<Loader::AssetBundle>> AssetPool;
    static inline std::map<std::string, engine::Ref<engine::Object>> GoPool;
};

/// What the rebuild of the targets below a folder would need but cannot find: for each target whose bundle
/// "Target/NAME.ab" is there, the mesh bundles and assets and the clip assets that its rows name. Each line names the
/// target and what is missing.
std::vector<std::string> FindMissingAssets(const std::string& folder);

/// The range targets that the bundle test loads, group "@" asset.
const std::vector<std::string_view>& TargetNames();

}  // namespace QV::Missing
