#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Component;
class Object;
class Transform;
}  // namespace engine

namespace QV::Test {

/// A rectangle from the top left of the virtual screen: x, y, width, height.
struct GuiRect {
    float x, y, width, height;
};

/// The controls that developer components draw each frame, in the manner of an immediate-mode interface: between
/// `Begin` and `End` a component asks for its buttons and labels, by rectangle; what it did not ask for in a frame is
/// hidden. The controls are pieces of the interface kit on one overlay above every screen, made on first use.
class DevGui {
public:
    /// The overlay goes under `owner`'s object, and with it.
    explicit DevGui(engine::Component& owner);

    void Begin();
    void End();

    /// True in the frame after the button was tapped. A second button with the same rectangle and caption is the
    /// same button.
    bool Button(GuiRect rect, std::string_view caption);
    void Label(GuiRect rect, std::string_view text, engine::Color color = engine::kWhite, float fontSize = 34);

    /// The overlay, for lists of one's own.
    engine::Ref<engine::Transform> Root();
    /// Puts a node at a rectangle of the overlay.
    static void Place(engine::Ref<engine::Object> node, GuiRect rect);

private:
    struct Control {
        engine::Ref<engine::Object> node;
        bool used = false;
        bool clicked = false;
    };

    Control& ControlFor(std::string key, std::string_view templatePath, GuiRect rect);

    engine::Component& owner;
    engine::Ref<engine::Object> overlay;
    std::map<std::string, Control> controls;
};

}  // namespace QV::Test
