#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

class SaveTroublePanel;

/// Lives on the start-up object and tells the player, once each, that progress cannot be saved or that the saved game
/// or the practice profile was lost. It waits for the menus: a battle is never interrupted, and the texts must have
/// been read. Everywhere, it tries a write that failed again every few seconds, so that what the player was promised
/// is saved as soon as there is room, even if nothing changes in between.
class SaveTroubleWatch : public engine::Component {
public:
    static void Describe(engine::Schema<SaveTroubleWatch>& schema);

    void Update() override;

private:
    struct Told {
        std::string title;
        std::string advice;
    };

    engine::Ref<SaveTroublePanel> shown;
    /// Until the player closes its panel: one that a scene change took away first comes back in the next menus.
    std::optional<Told> telling;

    float nextRetry = 0;

    /// The next trouble to tell, in the player's words.
    static std::optional<Told> Take();
};
