#pragma once

// Look-ups in a record's small maps, such as `stage.dropgroups()`. To walk one in order, loop over its entries and
// read `key()` and `value()`.
namespace kestrix::data {

/// Null if the key is absent.
template <class Entries, class Key>
const typename Entries::value_type* FindEntry(const Entries& entries, const Key& key) {
    for (const auto& entry : entries) {
        if (entry.key() == key) return &entry;
    }
    return nullptr;
}

template <class Entries, class Key, class Value>
Value ValueOr(const Entries& entries, const Key& key, Value fallback) {
    const auto* entry = FindEntry(entries, key);
    return entry ? entry->value() : fallback;
}

/// The key's entry, added at the end if it was absent: `EntryFor(*info.mutable_weapons(), id).set_value(Own)`.
template <class Entries, class Key>
typename Entries::value_type& EntryFor(Entries& entries, const Key& key) {
    for (auto& entry : entries) {
        if (entry.key() == key) return entry;
    }
    auto& added = *entries.Add();
    added.set_key(key);
    return added;
}

}  // namespace kestrix::data
