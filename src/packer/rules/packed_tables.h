#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/proto_serializer.h"
#include "data/records/GamePredata.pb.h"
#include "packer/check/checker.h"

// The tables as the game will read them. One that the content lacks is empty.
namespace packer {

inline kestrix::data::GamePredata PackedGameData(const Checker& checker) {
    kestrix::data::GamePredata game;
    if (const std::string* bytes = checker.FindTable("GamePredata.bin")) game.ParseFromString(*bytes);
    return game;
}

template <class Family>
std::vector<std::shared_ptr<typename Family::Row>> PackedRows(const Checker& checker, std::string_view file) {
    const std::string* bytes = checker.FindTable(file);
    if (!bytes) return {};
    return QV::Data::ProtoSerializer::deserializeProtoObj<Family>(*bytes)->F;
}

}  // namespace packer
