#pragma once

#include "framework/facade/facade.h"
#include "framework/singleton.h"

namespace QV::Data {
struct EngineCfg;
}

namespace QVCore {

/// The names of the notifications.
struct EventsEnum {
    static constexpr std::string_view STARTUP = "startup";
    /// The tables have been read.
    static constexpr std::string_view kConfigRead = "cred";
    /// The menus' scene may show its first screen.
    static constexpr std::string_view kReady = "ready";
    static constexpr std::string_view kShootReady = "sready";
    /// Leave the battle.
    static constexpr std::string_view kFree = "free";
    /// Open the quit dialog.
    static constexpr std::string_view kQuit = "quit";
    /// Body: the `std::string` "mute". Type: "in" or "out".
    static constexpr std::string_view kLoading = "loading";
    /// Body: a `float`.
    static constexpr std::string_view kLoadProgress = "loadpro";
    static constexpr std::string_view kLoadMute = "loadmute";
    /// The record screen's root has loaded.
    static constexpr std::string_view kRecordScreenReady = "wready";
    /// The record list has been read.
    static constexpr std::string_view kRecordsListed = "reca";
    /// A record has been read.
    static constexpr std::string_view kRecordRead = "reco";
    /// Body: the `std::string` path of a record envelope.
    static constexpr std::string_view kRecordSent = "recs";
};

class AppFacade : public Facade, public Singleton<AppFacade> {
public:
    /// Initialises `Core` and binds "startup". It is defined with the start-up code.
    void Initialize(const QV::Data::EngineCfg& cfg);
};

}  // namespace QVCore

using QVCore::AppFacade;
using QVCore::EventsEnum;
