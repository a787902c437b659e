#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The enabled components of one kind, in the order of their enabling. They add themselves in `OnEnable`
/// and leave in `OnDisable`, which may happen in the middle of a walk.
template <class T>
class ActiveList {
public:
    void Add(T* item) { items.push_back(item); }

    void Remove(T* item) {
        for (std::size_t i = items.size(); i-- > 0;) {
            if (items[i] != item) continue;
            items[i] = nullptr;
            hasGaps = true;
            return;
        }
    }

    /// What is added during the walk waits for the next one.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (hasGaps && walks == 0) {
            std::erase(items, nullptr);
            hasGaps = false;
        }
        const Walk walk(walks);
        for (std::size_t i = 0, count = items.size(); i < count; ++i) {
            if (items[i]) visit(*items[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(int& walks) : walks(++walks) {}
        ~Walk() { --walks; }
        int& walks;
    };

    std::vector<T*> items;
    int walks = 0;
    bool hasGaps = false;
};

}  // namespace engine
