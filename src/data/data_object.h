#pragma once

#include <string>
#include <typeindex>

namespace QV::Data {

/// The base of the records of the local record store.
class DataObject {
public:
    enum class Relevant { AccountRelevant, DeviceRelevant };

    static constexpr bool AES_ENCRYPT = true;
    static constexpr bool NO_ENCRYPT = false;

    virtual ~DataObject() = default;

    virtual Relevant KindOfRelevant() const = 0;
    virtual std::string localFileName() const = 0;

    /// One compact JSON object, with the fields in declaration order.
    virtual std::string ToJson() const = 0;
    /// Throws for a text that is no such record.
    virtual void FromJson(const std::string& text) = 0;

    /// The record's own file. It is not stored.
    std::string Path;
};

/// Which class of record a file holds.
struct RelationData {
    std::string fileName;
    std::type_index typeOfData;
};

}  // namespace QV::Data
