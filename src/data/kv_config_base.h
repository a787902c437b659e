#pragma once

#include <string>

#include "data/config_base.h"
#include "data/row_table.h"

namespace QV::Data {

/// A table of one JSON object a line, for the rows of json_rows.h. The last row of a key wins, and a load adds to
/// what is there. A missing file is not logged.
template <class K, class V>
class KVConfigBase : public ConfigBase {
public:
    using Container = RowTable<V, K>;

    /// Null if there is no such row.
    const V* get(const K& key) const { return instance.Find(key); }
    const Container& rows() const { return instance; }

    bool loadFromConfig() override { return readFromLocalFile(configPath(), instance); }
    virtual bool readFromLocalFile(const std::string& path, Container& container);
    /// Stops with true at the first empty line and with false at the first that is no row; the rows before it stay.
    bool readFile(const std::string& path, Container& container);

    /// A failure leaves the old file as it was.
    virtual bool writeToLocalConfigFile(const Container& container);
    bool writeFile(const std::string& path, const Container& container);

protected:
    Container instance;
};

}  // namespace QV::Data
