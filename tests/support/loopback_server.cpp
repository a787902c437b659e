/*
 * Listens on a loopback port, takes a client and exchanges bytes with it. Accept must have
 * succeeded before Send or Receive, since both work on the client's descriptor.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace support {

LoopbackServer::LoopbackServer() {
    listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in `address` is still 0, which asks the system for a free one; getsockname then
    // writes the chosen port back into it.
    if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening, 1) != 0 || ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no loopback port to listen on");
    }
    port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    if (client >= 0) ::close(client);
    if (listening >= 0) ::close(listening);
}

bool LoopbackServer::Accept(int timeoutMs) {
    pollfd waiting{listening, POLLIN, 0};
    if (::poll(&waiting, 1, timeoutMs) != 1) return false;
    client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    return client >= 0;
}

void LoopbackServer::Send(std::string_view bytes) const {
    // MSG_NOSIGNAL makes a closed connection an error here instead of a SIGPIPE. A partial write
    // throws too.
    if (::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("the client has gone");
    }
}

std::string LoopbackServer::Receive(std::size_t bytes, int timeoutMs) const {
    std::string got;
    pollfd waiting{client, POLLIN, 0};
    // A read takes up to 256 bytes, so the result can be longer than asked. A time-out, a close or
    // an error ends the loop with what has come so far.
    while (got.size() < bytes && ::poll(&waiting, 1, timeoutMs) == 1) {
        char buffer[256];
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

}  // namespace support
