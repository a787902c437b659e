/*
 * Converts the local user to JSON and back, and loads and saves it through the shared
 * `LocalIOManager`. The manager takes the store's pointer once, when it is constructed, so a store
 * set later is not seen by it.
 */
#include "data/local_store/local_user.h"

#include <nlohmann/json.hpp>

#include "data/local_store/local_io_manager.h"
#include "engine/core/json_number.h"
#include "framework/device_info.h"

namespace QV::Data {

std::string LocalUserData::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json medals = Json::array();
    for (const MedalData& medal : user.levelMedal) medals.push_back({{"ID", medal.ID}, {"Medal", medal.Medal}});

    Json record;
    record["user"] = {
        {"mute", user.mute}, {"level", user.level}, {"levelPractice", user.levelPractice}, {"levelMedal", medals}};
    return record.dump();
}

void LocalUserData::FromJson(const std::string& text) {
    const nlohmann::json record = nlohmann::json::parse(text);
    // A record without "user" throws here, which `SharedPrefs` turns into a failed read.
    const nlohmann::json& stored = record.at("user");

    // The assignment replaces the whole user, medals included, so the loop below adds to an empty
    // list even when the record is filled a second time.
    user = {engine::NumberOr<std::int16_t>(stored, "mute", 0), engine::NumberOr(stored, "level", 0),
            engine::NumberOr(stored, "levelPractice", 0)};
    if (!stored.contains("levelMedal")) return;
    for (const nlohmann::json& medal : stored.at("levelMedal")) {
        user.levelMedal.push_back(
            {engine::NumberOr(medal, "ID", 0), engine::NumberOr<std::int16_t>(medal, "Medal", 0)});
    }
}

LocalUserManager::LocalUserManager() : ioMgr(LocalIOManager::getInstance(DeviceInfo::PersistRootPath())) {}

LocalUserData LocalUserManager::load() const {
    const auto stored = ioMgr ? ioMgr->ReadFromLocalFileSystem<LocalUserData>(DataObject::AES_ENCRYPT) : nullptr;
    // Without a store, or after a failed read, the caller gets the default values.
    return stored ? *stored : LocalUserData();
}

bool LocalUserManager::save(LocalUserData* record) const {
    return ioMgr && ioMgr->WriteToLocalFileSystem(record, DataObject::AES_ENCRYPT);
}

}  // namespace QV::Data
