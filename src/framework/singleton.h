#pragma once

/// Holds one plain `T`, made on first use from any thread. `T` may befriend it to keep its constructor private.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

namespace nudra {

/// The same as a base class: `class SaveManager : public nudra::NudraSingleton<SaveManager>`.
template <class T>
using NudraSingleton = Singleton<T>;

}  // namespace nudra
