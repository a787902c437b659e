#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/core/text.h"
#include "support/game/driver.h"

namespace soak {

/// How much of something to do: a little, unless soak.sh asks for more through that environment variable.
inline int Amount(const char* variable, int little) {
    const char* asked = std::getenv(variable);
    return asked ? engine::ParseInt(asked).value() : little;
}

inline bool Offers(support::Driver& game, const std::string& name) {
    const support::Json buttons = game.Do("ui")["buttons"];
    return std::ranges::any_of(buttons, [&](const support::Json& button) {
        return button["interactable"] == true && button["path"].get<std::string>().ends_with('/' + name);
    });
}

}  // namespace soak
