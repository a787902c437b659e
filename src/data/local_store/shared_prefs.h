#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/data_object.h"
#include "engine/core/text.h"

namespace QV::Data {

enum class FileMode { Create, Append };

/// Turns records into files of JSON, plain or encrypted, and back. Reading and writing log a failure and never throw.
/// The pass phrase is the setting "localStore.passPhrase".
class SharedPrefs {
public:
    /// Gives the cipher the installation's salt, and throws when that can be neither read nor made.
    SharedPrefs();

    /// Fills `record` and gives it back; null when that fails.
    std::unique_ptr<DataObject> loadValue(const std::string& path, std::unique_ptr<DataObject> record,
                                          bool decrypt) const;
    /// One record a line. A line that is none is skipped.
    template <class T>
    std::vector<T> loadValue(std::string_view bytes) const {
        std::vector<T> records;
        for (const std::string& line : engine::Split(bytes, '\n')) {
            if (T record; TryParse(record, line)) records.push_back(std::move(record));
        }
        return records;
    }

    /// Writes to the record's `Path`; a failed replacement keeps the old file. An encrypted file holds one record
    /// alone, so an append that would mix one with anything else is refused. False for a null record.
    bool saveValue(const DataObject* save, bool encrypt, FileMode mode) const;

private:
    static bool TryParse(DataObject& record, const std::string& text);

    std::string SharedSecret;
};

}  // namespace QV::Data
