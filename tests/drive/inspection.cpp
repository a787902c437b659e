/*
 * Reports the active objects and the interface as JSON, as a hash, or as a point to touch.
 * `Buttons` decides what is covered for both the listing in `DescribeInterface` and the search
 * behind `CentreOfNode`, so the two agree. `ScreenPosition` places objects for that search and for
 * `DescribeObjectsWith`, asking the interface first and a camera second.
 */
#include "drive/inspection.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime/suspension.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "packer/json.h"

namespace drive {
namespace {

using engine::Camera;
using engine::Interface;
using engine::Object;
using engine::Pressable;
using engine::Ref;
using engine::Vec2;

/// The main camera if it shows the object's layer, else the first one on the screen that does.
Ref<Camera> CameraShowing(const Object& object) {
    std::vector<Ref<Camera>> cameras = Camera::InDrawOrder();
    // The main camera may be null, hence the check in the loop. It may also be in the list twice,
    // which does no harm, as the first match wins.
    cameras.insert(cameras.begin(), Camera::Main());
    for (const Ref<Camera>& camera : cameras) {
        if (camera && !camera->Target() && camera->Sees(object.Layer())) return camera;
    }
    return nullptr;
}

/// Nothing for what no camera has in front of it.
std::optional<Vec2> ScreenPosition(const Object& object) {
    if (const std::optional<Vec2> centre = Interface::ScreenCentre(object)) return centre;
    const Ref<Camera> camera = CameraShowing(object);
    if (!camera) return std::nullopt;
    const engine::Vec3 point = camera->WorldToScreenPoint(object.GetTransform()->Position());
    // A point behind the camera would still get an x and a y, so its depth decides. The result may
    // lie beyond the screen's edges; `SpotsNamed` tests for that itself.
    return point.z > 0 ? std::optional(point.XY()) : std::nullopt;
}

bool IsHidden(const Object& object) {
    // One hidden ancestor is enough, so the walk goes from the object up to the root. An alpha of
    // 0.01 still counts as visible, and a z scale of 0 does not hide.
    for (Ref<engine::Transform> node = object.GetTransform(); node; node = node->Parent()) {
        const auto group = node->GetComponent<engine::CanvasGroup>();
        const auto canvas = node->GetComponent<engine::Canvas>();
        if (group && group->Enabled() && group->Alpha() <= 0) return true;
        if ((canvas && !canvas->Enabled()) || node->LocalScale().x == 0 || node->LocalScale().y == 0) return true;
    }
    return false;
}

// `x` and `y` are null together if the object has no place on the screen; `world` is given
// regardless.
Json Describe(const engine::Component& component) {
    const engine::Vec3 world = component.GetTransform()->Position();
    const engine::Vec3 scale = component.GetTransform()->WorldScale();
    const std::optional<Vec2> onScreen = ScreenPosition(*component.GetObject());
    return {
        {"path", component.GetObject()->Path()},
        {"x", onScreen ? Json(onScreen->x) : Json()},
        {"y", onScreen ? Json(onScreen->y) : Json()},
        {"world", {world.x, world.y, world.z}},
        {"scale", {scale.x, scale.y, scale.z}},
        {"fields", Json::parse(packer::ToJson(component.Type().members.Show(&component)))},
    };
}

// The path is kept so that `CentreOfNode` can name the candidates when there are several.
struct Spot {
    std::string path;
    Vec2 centre;
};

// Searches in three rounds and stops at the first that finds something: uncovered buttons, covered
// buttons, then other active objects. Several matches within one round are all returned.
std::vector<Spot> SpotsNamed(std::string_view pathEnd) {
    // The slash in front of both strings makes the match begin at a whole name: "Yes" finds
    // "Panel/Yes" and a top-level "Yes", but not "Panel/ButtonYes".
    const std::string end = fmt::format("/{}", pathEnd);
    const auto named = [&](Ref<Object> object) { return ('/' + object->Path()).ends_with(end); };

    std::vector<Spot> spots;
    const std::vector<Pressable> buttons = Buttons();
    for (const bool covered : {false, true}) {
        for (const Pressable& button : buttons) {
            // Only `covered` is compared, so a button that is not interactable is found too.
            if (button.covered == covered && named(button.object))
                spots.push_back({button.object->Path(), button.position});
        }
        if (!spots.empty()) return spots;
    }

    const engine::Rect screen{0, 0, engine::Screen::Size().x, engine::Screen::Size().y};
    for (const Ref<Object>& object : engine::ActiveObjects()) {
        if (!named(object) || IsHidden(*object)) continue;
        const std::optional<Vec2> centre = ScreenPosition(*object);
        if (centre && screen.Contains(*centre)) spots.push_back({object->Path(), *centre});
    }
    return spots;
}

}  // namespace

std::vector<Pressable> Buttons() {
    std::vector<Pressable> buttons = Interface::Pressables();
    if (const Ref<Object> overlay = engine::Suspension::Overlay()) {
        for (Pressable& button : buttons) {
            // The flag is only ever set here, so a button under the overlay keeps what the
            // interface said of it.
            if (!button.object->GetTransform()->IsUnder(*overlay->GetTransform())) button.covered = true;
        }
    }
    return buttons;
}

std::size_t DigestOfWorld() {
    std::string world;
    for (const Ref<Object>& object : engine::ActiveObjects()) {
        const engine::Transform& place = *object->GetTransform();
        const auto [x, y, z] = place.Position();
        const engine::Quat turn = place.Rotation();
        // The text depends on the order of objects and components, so equal digests need the same
        // order too. Floats are printed with enough digits to tell any two apart, and the
        // slightest move changes the text.
        world += fmt::format("{} {} {} {} {} {} {} {}\n", object->Name(), x, y, z, turn.x, turn.y, turn.z, turn.w);
        for (const auto& component : object->ComponentList())
            world += packer::ToJson(component->Type().members.Show(component.get()));
    }
    // The standard promises equal `std::hash` results for equal text only within one run of a
    // program, so another standard library may give another digest.
    return std::hash<std::string>()(world);
}

Json DescribeObjectsWith(std::string_view className) {
    Json objects = Json::array();
    for (const Ref<Object>& object : engine::ActiveObjects()) {
        for (const auto& component : object->ComponentList()) {
            // The name must match exactly, so a derived class is not found by its base. An object
            // with two such components is listed twice, and no match gives an empty array.
            if (component->Type().name == className) objects.push_back(Describe(*component));
        }
    }
    return objects;
}

Json DescribeInterface() {
    Json texts = Json::array();
    for (const engine::VisibleText& text : Interface::VisibleTexts()) {
        texts.push_back({{"path", text.object->Path()}, {"text", text.text}, {"sound", text.sound}});
    }
    Json buttons = Json::array();
    for (const Pressable& button : Buttons()) {
        buttons.push_back({{"path", button.object->Path()},
                           {"x", button.position.x},
                           {"y", button.position.y},
                           {"interactable", button.interactable && !button.covered},
                           {"covered", button.covered}});
    }
    return {{"texts", texts}, {"buttons", buttons}};
}

Vec2 CentreOfNode(std::string_view pathEnd) {
    const std::vector<Spot> spots = SpotsNamed(pathEnd);
    if (spots.size() == 1) return spots[0].centre;

    // The message lists each path, as in "2 visible nodes end in 'Yes'; A/Yes; B/Yes", from which
    // a longer and unambiguous ending can be chosen.
    std::string problem = fmt::format("{} visible nodes end in '{}'", spots.size(), pathEnd);
    for (const Spot& spot : spots) problem += "; " + spot.path;
    throw std::runtime_error(problem);
}

}  // namespace drive
