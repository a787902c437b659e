#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/res_cache_mode.h"

namespace QV::Loader {

/// A loader whose resources are found by one name.
template <class T>
class IDirectLoader {
public:
    using Done = std::function<void(std::shared_ptr<T> resource, const std::string& path)>;

    virtual ~IDirectLoader() = default;

    virtual std::shared_ptr<T> Load(const std::string& name, ResCacheMode mode) = 0;
    virtual void LoadAsync(const std::string& name, ResCacheMode mode, Done done) = 0;
};

}  // namespace QV::Loader
