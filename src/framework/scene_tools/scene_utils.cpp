/*
 * Answers what lies under the pointer, searches object trees, resizes rectangles, reads table
 * texts and handles scene changes. The pointer questions by tag or name differ only in the test
 * they run on the hits of a raycast, and the searches that gather several nodes share one
 * recursion. These functions keep no state of their own between calls.
 */
#include "framework/scene_tools/scene_utils.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/interface.h"
#include "framework/core.h"
#include "framework/scene_name.h"
#include "framework/sound/sound_manager.h"
#include "framework/state_dispatchers.h"

namespace SceneUtils {
namespace {

using engine::Object;
using engine::Ref;
using engine::Transform;

template <class Test>
bool AnyUnderPointer(Test test) {
    return std::ranges::any_of(engine::Interface::Raycast(engine::Input::MousePosition()),
                               [&](const engine::InterfaceHit& hit) { return test(*hit.object); });
}

// A matching node goes to `take` and ends its branch, while its siblings are still searched. If A
// holds two nodes B, and one of those holds a third B, a search for B takes two.
template <class Test, class Take>
void ForTopMatches(Transform& node, Test test, Take take) {
    if (test(node.Node())) return take(node);
    for (Transform* child : node.ChildList()) ForTopMatches(*child, test, take);
}

std::optional<std::string> HalfOf(std::string_view text, char separator, int half) {
    const std::vector<std::string> pieces = engine::Split(text, separator);
    // "a@b" has two pieces and gives one of them; "a" and "a@b@c" give nothing. `half` must be 0
    // or 1.
    return pieces.size() == 2 ? std::optional(pieces[half]) : std::nullopt;
}

Ref<engine::RectTransform> RectOf(Ref<Object> object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

bool IsPointerOverUIObject(std::string_view exceptTag) {
    // One hit with another tag is enough, even when a widget tagged `exceptTag` is hit too.
    return AnyUnderPointer([&](const Object& hit) { return exceptTag.empty() || hit.Tag() != exceptTag; });
}

bool IsPointerOverUIObject(const engine::Canvas& canvas, engine::Vec2 screenPosition) {
    return !engine::Interface::Raycast(screenPosition, canvas).empty();
}

bool IsTouchTaggedUI(std::string_view Tag) {
    // Without the check for an empty tag, a widget whose own tag is empty would match.
    return !Tag.empty() && AnyUnderPointer([&](const Object& hit) { return hit.Tag() == Tag; });
}

bool IsTouchNameedUI(std::string_view Tag) {
    return !Tag.empty() && AnyUnderPointer([&](const Object& hit) { return hit.Name() == Tag; });
}

Ref<Transform> FindChild(Ref<Transform> trans, std::string_view name) {
    if (!trans || name.empty()) return nullptr;
    if (trans->Name() == name) return trans;
    for (Transform* child : trans->ChildList()) {
        // Depth decides before nearness: a match deep under the first child wins over the second
        // child itself.
        if (const Ref<Transform> found = FindChild(child, name)) return found;
    }
    return nullptr;
}

void FindChilds(Ref<Transform> trans, std::string_view name, std::vector<Ref<Transform>>& children) {
    // Matches are appended, so whatever `children` held before stays in it.
    if (name.empty()) return;
    ForTopMatches(
        *trans, [&](const Object& node) { return node.Name() == name; },
        [&](Transform& match) { children.push_back(&match); });
}

void FindChildren(Ref<Object> Go, int layer, std::vector<Ref<Object>>& children) {
    ForTopMatches(
        *Go->GetTransform(), [&](const Object& node) { return node.Layer() == layer; },
        [&](Transform& match) { children.push_back(match.GetObject()); });
}

void DeleteChild(Ref<Transform> trans, std::string_view name) {
    // All matches are gathered before any is destroyed, so the walk never runs over a tree that is
    // changing. No match lies inside another, so none is destroyed along with its parent first.
    std::vector<Ref<Transform>> matches;
    FindChilds(trans, name, matches);
    for (const Ref<Transform>& match : matches) engine::Destroy(match->GetObject());
}

void AddChild(Ref<Object> child, Ref<Transform> parent, bool inheritLayer) {
    if (!child || !parent) return;
    // Read before the move and written back after it, so the child has the same local position
    // under its new parent.
    const engine::Vec3 position = child->GetTransform()->LocalPosition();
    child->GetTransform()->SetParent(parent, false);
    child->GetTransform()->SetLocalPosition(position);
    if (!inheritLayer) return;
    for (const Ref<Object>& node : child->Subtree(false)) node->SetLayer(parent->Node().Layer());
}

void Set_Size(Ref<Object> x, float width, float height) {
    if (const auto rect = RectOf(x)) rect->SetSizeDelta({width, height});
}

void Set_Width(Ref<Object> x, float width) {
    // The height is read back and passed on unchanged: 100 by 40 with a new width of 60 becomes 60
    // by 40.
    if (const auto rect = RectOf(x)) Set_Size(x, width, rect->SizeDelta().y);
}

void Set_Height(Ref<Object> x, float height) {
    if (const auto rect = RectOf(x)) Set_Size(x, rect->SizeDelta().x, height);
}

std::string getAssetName(std::string_view part_path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept.
    // "ui/main.ab" gives "main".
    return engine::ReplaceAll(part_path.substr(part_path.rfind('/') + 1), ".ab", "");
}

bool isNullOrEmprty(std::string_view s) {
    return s.empty() || engine::ToLower(s) == "none";
}

engine::Vec3 toVec3(std::string_view strVec3) {
    std::vector<std::string> pieces = engine::Split(strVec3, ',');
    // Fills up with empty pieces or drops extra ones, so that the three indexes below exist: "1,2"
    // gives (1, 2, 0), and "1,2,3,4" gives (1, 2, 3).
    pieces.resize(3);
    const auto coordinate = [&](int index) { return engine::ParseFloat(pieces[index]).value_or(0); };
    return {coordinate(0), coordinate(1), coordinate(2)};
}

std::optional<std::string> findAssetName(std::string_view s, char charSp) {
    return HalfOf(s, charSp, 1);
}
std::optional<std::string> findDefaultHandle(std::string_view s, char charSp) {
    return HalfOf(s, charSp, 0);
}

void JumpToScene(QV::FSM::GamePlayFSM* gameplay, std::string_view cur, std::string_view target) {
    // An empty `cur` is still reported; only an empty target or a missing state machine stops the
    // call.
    if (!gameplay || target.empty()) return;
    gameplay->handleStateChg({.obj = QV::FSM::LevelChanged{std::string(cur), std::string(target)}},
                             QV::FSM::GameState::LevelChanged);
}

void JumpToScene(std::string_view curScene, std::string_view toSceneName) {
    // Only a move to GameScene from a named scene other than SplashScene gets past this line.
    if (curScene.empty() || curScene == SceneName::SplashScene || toSceneName != SceneName::GameScene) return;
    if (Core::Sound) Core::Sound->PlayBGM(static_cast<int>(QV::Sound::SoundEnum::BGM_LOBBY), true);
}

}  // namespace SceneUtils
