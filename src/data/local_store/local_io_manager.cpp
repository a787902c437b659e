/*
 * Chooses the file of a record from its kind and its own file name, then leaves the reading and
 * writing to `SharedPrefs`.
 */
#include "data/local_store/local_io_manager.h"

namespace QV::Data {

std::string LocalIOManager::generatePath(const std::string& fileName, DataObject::Relevant relevant) const {
    return (relevant == DataObject::Relevant::DeviceRelevant ? baseNonAccountPath : baseAccountPath) + '/' + fileName;
}

void LocalIOManager::generatePath(DataObject& record) const {
    record.Path = generatePath(record.localFileName(), record.KindOfRelevant());
}

bool LocalIOManager::Save(DataObject* record, bool encrypt, FileMode mode) {
    // `saveValue` writes to the record's `Path`, so that is set first; it also answers a null
    // record with false.
    if (record) generatePath(*record);
    return prefs.saveValue(record, encrypt, mode);
}

std::unique_ptr<DataObject> LocalIOManager::ReadFromLocalFileSystem(std::unique_ptr<DataObject> tobeLoaded,
                                                                    bool decrypto) const {
    if (!tobeLoaded) return nullptr;
    // The path is worked out before the call, because the record is moved away in it.
    const std::string path = generatePath(tobeLoaded->localFileName(), tobeLoaded->KindOfRelevant());
    return prefs.loadValue(path, std::move(tobeLoaded), decrypto);
}

}  // namespace QV::Data
