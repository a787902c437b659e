#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace QV::Record {
class SocketEngine;
}

/// The harness that makes videos of recorded matches: when the setting "harness.enabled" is on, it connects to the
/// port "harness.port" of the loopback address, takes each path of a record envelope that arrives, leaves a battle in
/// progress for the record screen and hands it the path, and answers "Game Video Finished" when a playback ends. It
/// sits on "Global", which the playback tells of the end.
class GameVideoReceiver : public engine::Component {
public:
    static void Describe(engine::Schema<GameVideoReceiver>& schema);

    static constexpr int kDefaultPort = 8088;
    static constexpr std::string_view kFinished = "Game Video Finished";

    GameVideoReceiver();
    ~GameVideoReceiver() override;

    void Start() override;

    /// Main thread. A path outside the writable root's "Rec" folder is refused with a warning.
    void receiver(const std::string& fileName);
    void OnGameVideoFinished(std::string_view data);

private:
    void closeShootView();
    void recStart(const std::string& name);
    void recRealStart();

    std::unique_ptr<QV::Record::SocketEngine> socket;
    std::string videoFileName;
};
