#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Canvas;
}
namespace QV::FSM {
class GamePlayFSM;
}

namespace SceneUtils {

// What lies under the pointer.

/// Whether a widget with another tag than `exceptTag` does; any widget when that is empty.
bool IsPointerOverUIObject(std::string_view exceptTag = {});
bool IsPointerOverUIObject(const engine::Canvas& canvas, engine::Vec2 screenPosition);
bool IsTouchTaggedUI(std::string_view Tag);
bool IsTouchNameedUI(std::string_view Tag);

// Searches of a tree, depth first and with the start node itself. None looks below a match.

engine::Ref<engine::Transform> FindChild(engine::Ref<engine::Transform> trans, std::string_view name);
void FindChilds(engine::Ref<engine::Transform> trans, std::string_view name,
                std::vector<engine::Ref<engine::Transform>>& children);
void FindChildren(engine::Ref<engine::Object> Go, int layer, std::vector<engine::Ref<engine::Object>>& children);
void DeleteChild(engine::Ref<engine::Transform> trans, std::string_view name);

/// The topmost components below `trans`.
template <class T>
void GetCompDeepTop(engine::Ref<engine::Transform> trans, std::vector<engine::Ref<T>>& container) {
    for (const auto& child : trans->Children()) {
        if (const auto found = child->template GetComponent<T>()) {
            container.push_back(found);
        } else {
            GetCompDeepTop(child, container);
        }
    }
}

/// The components on the active objects of the whole tree that `obj` stands in, but for its root.
template <class T>
std::vector<engine::Ref<T>> GetCompNoRoot(engine::Ref<engine::Object> obj) {
    const auto root = obj->GetTransform()->Root();
    auto found = root->GetComponentsInChildren<T>();
    found.erase(found.begin(), found.begin() + std::ssize(root->Node().GetComponents<T>()));
    return found;
}

inline void SafeDestroy(engine::Ref<engine::Object> go) {
    engine::Destroy(go);
}
/// Keeps the local pose. The child and its active descendants take the parent's layer, unless told not to.
void AddChild(engine::Ref<engine::Object> child, engine::Ref<engine::Transform> parent, bool inheritLayer = true);

// The size delta of an object's rectangle, if it has one.
void Set_Size(engine::Ref<engine::Object> x, float width, float height);
void Set_Width(engine::Ref<engine::Object> x, float width);
void Set_Height(engine::Ref<engine::Object> x, float height);

// Texts of tables.

/// The last piece of the path, without any ".ab".
std::string getAssetName(std::string_view part_path);
/// Also true for "none", in any case.
bool isNullOrEmprty(std::string_view s);
/// "x,y,z"; what is missing or unreadable is 0.
engine::Vec3 toVec3(std::string_view strVec3);
/// The second and the first half of "handle@asset"; nothing unless there are exactly two.
std::optional<std::string> findAssetName(std::string_view s, char charSp = '@');
std::optional<std::string> findDefaultHandle(std::string_view s, char charSp = '@');

/// Reports a level change; it loads nothing.
void JumpToScene(QV::FSM::GamePlayFSM* gameplay, std::string_view cur, std::string_view target);
/// Starts the menus' music on coming to them from anywhere but the splash screen, where it plays already.
void JumpToScene(std::string_view curScene, std::string_view toSceneName);

}  // namespace SceneUtils
