#pragma once

#include <cstdint>
#include <vector>

#include "data/data_object.h"
#include "data/profile/player_proxy.h"

namespace QV::Data {

class LocalIOManager;

struct LocalUser {
    Hand hand() const { return Hand::RightHand; }

    /// A `MuteType`.
    std::int16_t mute = 0;
    int level = 0;
    int levelPractice = 0;
    std::vector<MedalData> levelMedal{};
};

/// Both leave the medals out.
namespace LocalUserCmp {

inline bool Compare(const LocalUser& a, const LocalUser& b) {
    return a.mute == b.mute && a.level == b.level && a.levelPractice == b.levelPractice;
}
inline LocalUser CheapCopy(const LocalUser& a) {
    return {a.mute, a.level, a.levelPractice};
}

}  // namespace LocalUserCmp

class LocalUserData : public DataObject {
public:
    Relevant KindOfRelevant() const override { return Relevant::DeviceRelevant; }
    std::string localFileName() const override { return "usr.bin"; }
    std::string ToJson() const override;
    void FromJson(const std::string& text) override;

    LocalUser user;
};

/// Keeps the local user, encrypted, in the shared store. Without a store nothing is kept.
class LocalUserManager {
public:
    LocalUserManager();

    /// A new user when none can be read.
    LocalUserData load() const;
    bool save(LocalUserData* record) const;

private:
    LocalIOManager* ioMgr;
};

}  // namespace QV::Data
