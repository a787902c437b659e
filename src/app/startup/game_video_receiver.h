#pragma once

#include <cstddef>
#include <deque>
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
///
/// One record is played at a time: a path that arrives meanwhile waits its turn, and the harness hears one answer a
/// path, in the order sent. A path that is refused, or whose file holds no record, is answered "Game Video Refused"
/// and leaves the game where it is.
class GameVideoReceiver : public engine::Component {
public:
    static void Describe(engine::Schema<GameVideoReceiver>& schema);

    static constexpr std::string_view kFinished = "Game Video Finished";
    static constexpr std::string_view kRefused = "Game Video Refused";
    /// Paths that may wait while a record plays; one more is refused with a warning.
    static constexpr std::size_t kMostWaiting = 16;

    GameVideoReceiver();
    ~GameVideoReceiver() override;

    void Start() override;
    /// Takes the next waiting path once nothing plays and a watched battle has been left.
    void Update() override;

    /// Main thread. A path outside the writable root's "Rec" folder is refused with a warning.
    void receiver(const std::string& fileName);
    void OnGameVideoFinished(std::string_view data);
    /// The record screen could not read the envelope that it was handed.
    void OnGameVideoUnreadable(std::string_view data);

    /// A path has been taken, and its playback has not yet ended.
    bool Playing() const { return playing; }

private:
    /// Reads the envelope off the main thread, and only leaves the battle in progress once it holds a record.
    void Play(const std::string& path);
    void Answer(std::string_view answer);
    void closeShootView();
    void recStart(const std::string& name);
    void recRealStart();

    std::unique_ptr<QV::Record::SocketEngine> socket;
    std::string videoFileName;
    std::deque<std::string> waiting;
    bool playing = false;
};
