/*
 * Sets out the interface through which the game reports its missions and its player. SetAccount
 * hands back an object of its own, and the player's type and server are reported through that
 * object rather than through the service.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/global.h"

/// The player as the game-statistics service knows them.
class GameStatisticsAccount : public Global::Account {
public:
    enum class Type { Anonymous, Registered };

    virtual void SetAccountType(Type type) = 0;
    virtual void SetGameServer(std::string_view server) = 0;
};

/// The game-statistics service: an account and its missions.
class GameStatisticsSdk {
public:
    static GameStatisticsSdk& Instance();
    virtual ~GameStatisticsSdk() = default;

    virtual void Start(std::string_view appId, std::string_view channel) = 0;
    virtual std::string DeviceId() const = 0;
    // Ownership is shared, so the caller can keep the account for as long as it has changes to
    // report.
    virtual std::shared_ptr<GameStatisticsAccount> SetAccount(std::string_view accountId) = 0;

    virtual void MissionBegun(std::string_view missionId) = 0;
    virtual void MissionCompleted(std::string_view missionId) = 0;
    virtual void MissionFailed(std::string_view missionId, std::string_view reason) = 0;
};
