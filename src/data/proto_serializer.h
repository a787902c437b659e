#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/records/proto_model.h"

namespace QV::Protobuf {
struct ProMatch;
}

namespace QV::Data {

/// Turns families, manifests and match records into bytes and back. Usable from any thread.
class ProtoSerializer {
public:
    static constexpr ProtoModel mSerialize{};

    // These three throw a ProtoError.
    static std::string serializeProtoObject(const ProMessage& obj) { return mSerialize.Write(typeid(obj), obj); }
    template <class T>
    static std::shared_ptr<T> deserializeProtoObj(std::string_view bytes) {
        return std::dynamic_pointer_cast<T>(mSerialize.Read(typeid(T), bytes));
    }
    static std::string serialize(const Protobuf::ProMatch& match);

    /// Null for a damaged record, which is logged.
    static std::shared_ptr<Protobuf::ProMatch> deserialize(std::string_view bytes);
};

}  // namespace QV::Data
