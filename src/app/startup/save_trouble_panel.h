#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// A dialog that tells the player what became of the saved game. Its one button closes it.
class SaveTroublePanel : public engine::Component {
public:
    static constexpr std::string_view kPath = "UnPack/SaveTroublePanel";

    static void Describe(engine::Schema<SaveTroublePanel>& schema);

    void Show(std::string heading, std::string words);
    void Start() override;

    /// When the player closes it, which a scene change that takes it away is not.
    std::function<void()> closed;

private:
    void Close();

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> advice;
    engine::Ref<engine::Button> ok;
};
