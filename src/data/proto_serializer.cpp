/*
 * Gives match records typed entry points over the general message codec.
 */
#include "data/proto_serializer.h"

#include "engine/core/log.h"
#include "replay/format/match_record.h"

namespace QV::Data {

std::string ProtoSerializer::serialize(const Protobuf::ProMatch& match) {
    return serializeProtoObject(match);
}

// Only a ProtoError becomes null; other exceptions pass to the caller. Null also results if the
// message read is not a ProMatch.
std::shared_ptr<Protobuf::ProMatch> ProtoSerializer::deserialize(std::string_view bytes) {
    try {
        return deserializeProtoObj<Protobuf::ProMatch>(bytes);
    } catch (const ProtoError& error) {
        engine::Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace QV::Data
