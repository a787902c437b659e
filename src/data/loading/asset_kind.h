#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/resources/resources.h"
#include "engine/scene/template.h"

namespace QV::Loader {

using AssetPtr = std::shared_ptr<engine::Asset>;

/// How one class of asset is found in the package and read from a bundle.
struct AssetKind {
    std::string_view extension;
    AssetPtr (*loadPackaged)(std::string_view path);
    AssetPtr (*decode)(std::string_view bytes);
};

/// Ties the class that a caller asks for to what is stored and to the handle that it gets.
template <class T>
struct Resource {
    using Handle = std::shared_ptr<T>;

    static constexpr AssetKind kKind{T::kExtension,
                                     [](std::string_view path) -> AssetPtr { return engine::Resources::Load<T>(path); },
                                     [](std::string_view bytes) -> AssetPtr { return T::Decode(bytes); }};

    /// Empty for an asset of another class.
    static Handle From(const AssetPtr& asset) { return std::dynamic_pointer_cast<T>(asset); }
};

/// An object template comes back as its root, ready for `engine::Instantiate`.
template <>
struct Resource<engine::Object> {
    using Handle = engine::Ref<engine::Object>;

    static constexpr AssetKind kKind = Resource<engine::Template>::kKind;

    static Handle From(const AssetPtr& asset) {
        const auto tree = Resource<engine::Template>::From(asset);
        return tree ? tree->Root() : nullptr;
    }
};

/// `Ref<Object>` for `engine::Object`, and `shared_ptr<T>` for every other class.
template <class T>
using Loaded = typename Resource<T>::Handle;

}  // namespace QV::Loader
