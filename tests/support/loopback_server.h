#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace support {

/// A TCP server on a free port of the loopback address that takes one client, for testing the harness's client.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::uint16_t Port() const { return port; }
    /// Waits for the client; false after the time-out.
    bool Accept(int timeoutMs = 5000);
    /// One write, which the client most likely takes as one arrival.
    void Send(std::string_view bytes) const;
    /// What has arrived within the time-out, once `bytes` have or the time is up.
    std::string Receive(std::size_t bytes, int timeoutMs = 5000) const;

private:
    int listening = -1;
    int client = -1;
    std::uint16_t port = 0;
};

}  // namespace support
