#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/// Rows by key, in the order in which their keys first came. Walk it with `for (const auto& [id, row] : table)`.
/// The rows are shared, not owned by the table's constness: a change to one is seen by every later reader.
template <class Row, class Key = int>
class RowTable {
public:
    using Entry = std::pair<Key, std::shared_ptr<Row>>;

    /// Null if there is no such row.
    Row* Find(const Key& key) const {
        const auto place = places.find(key);
        return place == places.end() ? nullptr : entries[place->second].second.get();
    }

    /// For rows that the data must hold; throws `std::out_of_range` if it does not.
    Row& At(const Key& key) const {
        if (Row* row = Find(key)) return *row;
        throw std::out_of_range("the table has no row " + Describe(key));
    }

    bool Contains(const Key& key) const { return places.contains(key); }

    /// A row that replaces another takes its place in the order.
    void Set(const Key& key, std::shared_ptr<Row> row) {
        const auto [place, added] = places.try_emplace(key, entries.size());
        if (added) entries.emplace_back(key, nullptr);
        entries[place->second].second = std::move(row);
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    int size() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }

private:
    static std::string Describe(int key) { return std::to_string(key); }
    static std::string Describe(const std::string& key) { return key; }

    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t> places;
};
