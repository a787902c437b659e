#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A multicast callback. Handlers run in the order added; a raise calls those that were there when it began.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns a ticket for `Remove`.
    int Add(Handler handler) { return Insert({}, std::move(handler)); }
    /// The handler ends with `owner`, so it may capture it.
    int Add(const Entity* owner, Handler handler) { return Insert(owner->Lifetime(), std::move(handler)); }
    /// `event.Add(this, &Panel::OnClose)`.
    template <class Owner, class Base, class Result>
    int Add(Owner* owner, Result (Base::*method)(Args...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(int ticket) {
        std::erase_if(entries, [&](const auto& entry) { return entry->ticket == ticket; });
    }
    void Remove(const Entity* owner) {
        std::erase_if(entries, [&](const auto& entry) { return entry->owner == owner->Lifetime(); });
    }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }

    void operator()(Args... args) const {
        for (const auto& entry : std::vector(entries)) {
            if (!entry->Orphaned() && entry->handler) entry->handler(args...);
        }
    }

private:
    struct Entry {
        int ticket;
        Life owner;
        Handler handler;

        bool Orphaned() const { return owner.slot != 0 && !owner.Alive(); }
    };

    int Insert(Life owner, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return entry->Orphaned(); });
        entries.push_back(std::make_shared<Entry>(Entry{++lastTicket, owner, std::move(handler)}));
        return lastTicket;
    }

    std::vector<std::shared_ptr<Entry>> entries;
    int lastTicket = 0;
};

}  // namespace engine
