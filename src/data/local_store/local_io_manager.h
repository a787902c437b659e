#pragma once

#include <memory>
#include <string>

#include "data/local_store/shared_prefs.h"

namespace QV::Data {

/// Keeps each record in a file of its own, in one folder for those of the device and another for those of the account.
class LocalIOManager {
public:
    /// The shared store. The game makes none, so it is null unless a tool sets it.
    static inline LocalIOManager* dsManager = nullptr;
    static LocalIOManager* getInstance(const std::string& /*basePath*/) { return dsManager; }

    /// `basePath` serves both kinds until the account is given a folder. Throws as `SharedPrefs` does.
    explicit LocalIOManager(const std::string& basePath) : baseAccountPath(basePath), baseNonAccountPath(basePath) {}

    void AccountPath(std::string folder) { baseAccountPath = std::move(folder); }
    void NonAccountPath(std::string folder) { baseNonAccountPath = std::move(folder); }

    std::string generatePath(const std::string& fileName, DataObject::Relevant relevant) const;
    /// Sets the record's `Path`.
    void generatePath(DataObject& record) const;

    // False for a null record, and for a failure, which is logged.
    bool WriteToLocalFileSystem(DataObject* toBeSaved, bool crypto) {
        return Save(toBeSaved, crypto, FileMode::Create);
    }
    bool AppendToLocalFileSystem(DataObject* toBeSaved, bool crypto) {
        return Save(toBeSaved, crypto, FileMode::Append);
    }

    /// Fills an empty record and gives it back; null for a failure, which is logged.
    std::unique_ptr<DataObject> ReadFromLocalFileSystem(std::unique_ptr<DataObject> tobeLoaded, bool decrypto) const;
    template <class T>
    std::unique_ptr<T> ReadFromLocalFileSystem(bool decrypto) const {
        return std::unique_ptr<T>(static_cast<T*>(ReadFromLocalFileSystem(std::make_unique<T>(), decrypto).release()));
    }

private:
    bool Save(DataObject* record, bool encrypt, FileMode mode);

    std::string baseAccountPath;
    std::string baseNonAccountPath;
    SharedPrefs prefs;
};

}  // namespace QV::Data
