#pragma once

#include <map>
#include <string_view>
#include <type_traits>

#include "engine/core/event.h"

/// An event of the bus: its name, and the arguments that sender and listeners agree on.
template <class... Args>
struct BusEvent {
    std::string_view name;
};

/// The event bus. A listener that is added with its owner ends with that owner; scene loads end none.
///
///     Messenger::AddListener(Events::kHitPlayer, this, &View::OnPlayerHit);
///     Messenger::Broadcast(Events::kHitPlayer, damage, false);
class Messenger {
public:
    /// Takes what `engine::Event::Add` takes, and returns its ticket.
    template <class... Args, class... Listener>
    static int AddListener(BusEvent<Args...> event, Listener&&... listener) {
        return Listeners(event).Add(std::forward<Listener>(listener)...);
    }
    /// By owner or by ticket.
    template <class... Args>
    static void RemoveListener(BusEvent<Args...> event, auto which) {
        Listeners(event).Remove(which);
    }
    template <class... Args>
    static void Broadcast(BusEvent<Args...> event, std::type_identity_t<Args>... args) {
        Listeners(event)(args...);
    }

private:
    template <class... Args>
    static engine::Event<Args...>& Listeners(BusEvent<Args...> event) {
        static std::map<std::string_view, engine::Event<Args...>> byName;
        return byName[event.name];
    }
};
