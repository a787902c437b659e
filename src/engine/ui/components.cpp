/*
 * Registers the interface's component types in one call, from canvases and graphics to controls
 * and layouts. A new widget type has to join the list to be registered with them.
 */
#include "engine/ui/components.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiComponents() {
    RegisterComponents<Canvas, CanvasGroup, Mask, Image, RawImage, Text, MeshText, Button, Slider, ScrollView,
                       RowLayout, ColumnLayout, GridLayout>();
}

}  // namespace engine
