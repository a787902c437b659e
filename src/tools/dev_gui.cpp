/*
 * Keeps a set of interface nodes behind calls that look like immediate drawing. A control is found
 * by a text key, made from a template the first time, and marked as used; `End` then shows the
 * used ones and hides the rest. Clicks arrive through a callback between calls and wait in the
 * control until the next `Button` call takes them.
 */
#include "tools/dev_gui.h"

#include <fmt/core.h>

#include <utility>

#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace QV::Test {
namespace {

engine::Ref<engine::Object> Make(std::string_view path, engine::Ref<engine::Transform> parent) {
    const auto loaded = engine::Resources::Load<engine::Template>(path);
    if (!loaded) throw std::runtime_error(fmt::format("the template {} is missing", path));
    return engine::Instantiate(loaded->Root(), parent);
}

}  // namespace

DevGui::DevGui(engine::Component& owner) : owner(owner) {}

engine::Ref<engine::Transform> DevGui::Root() {
    // Made on demand because a `DevGui` is built as a member while its owner is still under
    // construction, too early to ask for the owner's object.
    if (!overlay) overlay = Make("Dev/Overlay", owner.GetObject()->GetTransform());
    return overlay->GetTransform();
}

void DevGui::Place(engine::Ref<engine::Object> node, GuiRect rect) {
    const auto rectTransform = node->GetComponent<engine::RectTransform>();
    if (!rectTransform) return;
    // Anchors and pivot all sit at the parent's top left, where y grows upwards; hence the minus
    // below: a rectangle at (20, 160) is placed at (20, -160).
    rectTransform->SetAnchors({0, 1}, {0, 1});
    rectTransform->SetPivot({0, 1});
    rectTransform->SetSizeDelta({rect.width, rect.height});
    rectTransform->SetAnchoredPosition({rect.x, -rect.y});
}

void DevGui::Begin() {
    for (auto& [key, control] : controls) control.used = false;
}

void DevGui::End() {
    for (auto& [key, control] : controls) {
        // An entry can lack a node if its template failed to load after the key was added.
        if (control.node) control.node->SetActive(control.used);
    }
}

DevGui::Control& DevGui::ControlFor(std::string key, std::string_view templatePath, GuiRect rect) {
    auto& control = controls[std::move(key)];
    if (!control.node) {
        control.node = Make(templatePath, Root());
        Place(control.node, rect);
    }
    control.used = true;
    control.node->SetActive(true);
    return control;
}

bool DevGui::Button(GuiRect rect, std::string_view caption) {
    const auto key = fmt::format("button {} {} {} {} {}", rect.x, rect.y, rect.width, rect.height, caption);
    // Must be read before `ControlFor`, which creates the node; otherwise the callback would never
    // be attached.
    const bool fresh = !controls[key].node;
    auto& control = ControlFor(key, "Dev/Button", rect);
    if (fresh) {
        control.node->SetName(std::string(caption));
        if (const auto label = control.node->GetComponentInChildren<engine::Text>())
            label->SetText(std::string(caption));
        if (const auto button = control.node->GetComponent<engine::Button>()) {
            // Holding a reference to the control works because `std::map` does not move its
            // elements and no entry is erased while the `DevGui` lives.
            button->onClick.Add(&owner, [&control] { control.clicked = true; });
        }
    }
    // Reading the click also clears it, so one tap gives true once.
    return std::exchange(control.clicked, false);
}

void DevGui::Label(GuiRect rect, std::string_view text, engine::Color color, float fontSize) {
    // The text is left out of the key, so a changing label such as the frame rate reuses one node.
    // Two labels with the same rectangle would therefore be one.
    auto& control =
        ControlFor(fmt::format("label {} {} {} {}", rect.x, rect.y, rect.width, rect.height), "Dev/Label", rect);
    if (const auto label = control.node->GetComponent<engine::Text>()) {
        label->SetText(std::string(text));
        label->SetColor(color);
        label->SetFontSize(fontSize);
    }
}

}  // namespace QV::Test
