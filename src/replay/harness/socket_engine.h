#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace QV::Util {
class MonoAsyncTask;
}

namespace QV::Record {

/// A text client over one TCP connection to a port of the loopback address, for the harness that makes videos of
/// recorded matches. It connects once, on a thread of its own, and cuts what it receives into lines ended by CR LF.
/// Each arrival of data hands every line that it completes, in order and without its CR LF, to `Socket_OnReceive` on
/// the main thread; an arrival that completes no line hands on nothing, and empty lines are passed over. A line longer
/// than `kLongestLine`, which no path is, is dropped with a warning, and no more of it is kept than that.
class SocketEngine final {
public:
    /// Where a harness listens. No other host can be reached.
    struct EndPoint {
        std::uint16_t port = 0;
    };

    /// Longer than any path that the system can open.
    static constexpr std::size_t kLongestLine = 4096;

    SocketEngine() = default;
    SocketEngine(const SocketEngine&) = delete;
    SocketEngine& operator=(const SocketEngine&) = delete;
    /// Closes the connection and waits for its thread.
    ~SocketEngine();

    /// Starts connecting; a second call does nothing. Main thread, which the received lines come back to.
    void OnLogin(EndPoint endpoint);
    /// Writes the UTF-8 bytes of the text, adding nothing. Dropped while there is no connection.
    void OnSend(std::string_view text);

    bool Connected() const { return connected; }
    /// How many times data has arrived.
    int Arrivals() const { return arrivals; }

    std::function<void(const std::string&)> Socket_OnReceive;

    // What the connection's thread tells, each answering whether to go on reading; all but `OnData` only go on.
    /// Logs "Connect to the Server.".
    bool OnConnect();
    /// Queues the whole lines that have come, if any, for `Socket_OnReceive` on the main thread.
    bool OnData();
    bool OnDisconnect() { return true; }
    bool OnException(int /*error*/) { return true; }
    /// Does nothing: the connection ends with the object.
    void Dispose() {}

private:
    void Receive();
    /// Takes the whole lines of `unread`, passing over empty ones and dropping those that are too long.
    std::vector<std::string> WholeLines();

    EndPoint endPoint;
    /// The connection's socket; -1 before it is made and once it is closed.
    std::atomic<int> Conn{-1};
    std::atomic<bool> connected{false};
    std::atomic<bool> closing{false};
    std::atomic<int> arrivals{0};
    std::mutex sending;
    std::string unread;
    /// The start of `unread` belongs to a line that is too long, up to its CR LF.
    bool dropping = false;
    /// What a line handed to the main thread checks that this still lives. Main thread only.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Util::MonoAsyncTask* mainThread = nullptr;
    std::thread receiving;
};

}  // namespace QV::Record
