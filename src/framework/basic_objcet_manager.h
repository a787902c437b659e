#pragma once

#include <map>

namespace QV::Entity {

/// A registry by key.
template <class TK, class TV>
class BasicObjcetManager {
public:
    /// Replaces an earlier value. True when the key is new.
    bool signIn(const TK& key, TV value) { return collection.insert_or_assign(key, std::move(value)).second; }
    /// True when the key was there.
    bool signOut(const TK& key) { return collection.erase(key) > 0; }

    const std::map<TK, TV>& Collection() const { return collection; }

private:
    std::map<TK, TV> collection;
};

}  // namespace QV::Entity
