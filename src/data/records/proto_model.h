#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "data/records/pro_message.h"

class ProtoReader;
class ProtoWriter;

/// Ties each serializable type to a fixed key and a codec. Enumerators and plain structures travel in a `ProValue`.
/// It has no state, so any thread may use it. Every failure is a `ProtoError`.
class ProtoModel final {
public:
    /// The key of exactly that type, or -1.
    int GetKeyImpl(std::type_index type) const;
    /// Writes nothing for an unknown key.
    void Serialize(int key, const ProMessage* object, ProtoWriter& writer) const;
    /// Reads into `object`, or into a new one if that is null. Null for an unknown key. For an enumeration the reader
    /// must already have read the field's header.
    std::shared_ptr<ProMessage> Deserialize(int key, std::shared_ptr<ProMessage> object, ProtoReader& reader) const;

    /// A whole file: the message without any prefix. `type` is the class of `object`, or the type it carries.
    std::string Write(std::type_index type, const ProMessage& object) const;
    std::shared_ptr<ProMessage> Read(std::type_index type, std::string_view bytes) const;

private:
    int RequireKey(std::type_index type) const;
};
