#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/loading/asset_kind.h"

namespace QV::Loader {
class AssetBundle;
}

/// Keeps bundles open, and what was taken from them, until `clearAll`.
class CachedManager {
public:
    /// Empty for a missing asset, and for a bundle that cannot be opened, which is logged once.
    template <class T = engine::Object>
    QV::Loader::Loaded<T> loadAsset(const std::string& file, const std::string& name) {
        return QV::Loader::Resource<T>::From(Take(QV::Loader::Resource<T>::kKind, file, name));
    }

    /// What has been handed out stays usable.
    void clearAll();

private:
    QV::Loader::AssetPtr Take(const QV::Loader::AssetKind& kind, const std::string& file, const std::string& name);

    std::map<std::string, std::shared_ptr<QV::Loader::AssetBundle>> cachedAb;
    std::map<std::string, QV::Loader::AssetPtr> cachedObj;
};
