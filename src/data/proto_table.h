#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/config_base.h"
#include "data/records/pro_config.h"
#include "data/row_table.h"

namespace QV::Data {

/// A table whose file holds one family of rows.
class ProtoTableBase : public ConfigBase {
protected:
    using Rows = std::vector<std::shared_ptr<ProConfig>>;

    /// Nothing for a damaged file, which is logged. Throws if the file cannot be opened.
    static std::optional<Rows> ReadRows(const std::string& path, std::type_index family);
    static void LogMissing(const std::string& path);
    static void LogNoRows(const std::string& path);
};

/// Keeps the rows in file order. A load replaces them; a missing, empty or damaged file is logged and changes nothing.
template <class V, class VFamily>
class ArrayProtoBase : public ProtoTableBase {
public:
    bool loadFromConfig() override {
        const std::string path = getBasePath(configPath());
        if (path.empty()) {
            LogMissing(path);
            return false;
        }
        return readFile(path);
    }

    bool readFile(const std::string& path) {
        const auto rows = ReadRows(path, typeid(VFamily));
        if (!rows) return false;
        if (rows->empty()) {
            LogNoRows(path);
            return false;
        }
        instance.clear();
        for (const auto& row : *rows) instance.push_back(std::static_pointer_cast<V>(row));
        return true;
    }

    /// Empty until a file has been read.
    const std::vector<std::shared_ptr<V>>& rows() const { return instance; }

protected:
    std::vector<std::shared_ptr<V>> instance;
};

/// Keeps the rows by key; the last row of a key wins. A load adds to what is there. A missing file is not logged.
template <class V, class VFamily>
class KVProtoBase : public ProtoTableBase {
public:
    /// Null if there is no such row.
    const V* get(int key) const { return instance.Find(key); }
    const RowTable<V>& rows() const { return instance; }

    bool loadFromConfig() override { return readFromLocalFile(configPath(), instance); }

    virtual bool readFromLocalFile(const std::string& path, RowTable<V>& container) {
        const std::string fullPath = getBasePath(path);
        return !fullPath.empty() && readFile(fullPath, container);
    }

    bool readFile(const std::string& path, RowTable<V>& container) {
        const auto rows = ReadRows(path, typeid(VFamily));
        if (!rows) return false;
        for (const auto& row : *rows) container.Set(row->Key(), std::static_pointer_cast<V>(row));
        return true;
    }

protected:
    RowTable<V> instance;
};

}  // namespace QV::Data
