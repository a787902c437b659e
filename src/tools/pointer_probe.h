#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Shows on a label what the pointer does on an object, heard through the event listener that it gives the object.
class PointerProbe : public engine::Component {
public:
    static void Describe(engine::Schema<PointerProbe>& schema);
    void Start() override;

    engine::Ref<engine::Object> pad;
    engine::Ref<engine::Text> label;

private:
    void Show(std::string_view what, engine::Vec2 at);

    int events = 0;
};
