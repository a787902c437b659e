#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;
class Canvas;
class Object;

struct InterfaceHit {
    Ref<Object> object;
    /// Empty on an overlay.
    Ref<Camera> camera;
};

struct VisibleText {
    Ref<Object> object;
    std::string text;
    Vec2 position;
    /// False when it reaches out of its rectangle, has a word cut in two or lacks a glyph.
    bool sound = true;
};

struct Pressable {
    Ref<Object> object;
    Vec2 position;
    bool interactable = true;
    /// Something else takes a touch at `position`, such as a dialog's dimmer.
    bool covered = false;
};

/// All canvases together. Positions are on the virtual screen. Nothing here needs a graphics context.
class Interface {
public:
    /// Turns this step's touches into pointer events. The loop calls it right after reading input.
    static void DispatchInput();
    /// The same while the game is suspended: only `overlay` and the nodes below it are touched or told anything.
    static void DispatchInputWithin(Ref<Object> overlay);
    /// Fits canvases and lays out rows and grids. The loop calls it after the late updates; game code may, to have
    /// the result at once.
    static void Arrange();

    /// Every node whose graphic takes a touch at the point, the frontmost first.
    static std::vector<InterfaceHit> Raycast(Vec2 screenPoint);
    /// The same for the graphics of one canvas and of the nodes below it.
    static std::vector<InterfaceHit> Raycast(Vec2 screenPoint, const Canvas& canvas);

    /// The texts on canvases that are neither empty, faded out, masked nor off the screen, from back to front.
    static std::vector<VisibleText> VisibleTexts();
    /// The nodes on the screen that answer a press or a click, from back to front.
    static std::vector<Pressable> Pressables();
    /// The centre of a node's rectangle; nothing for a node that is under no canvas.
    static std::optional<Vec2> ScreenCentre(const Object& node);
};

}  // namespace engine
