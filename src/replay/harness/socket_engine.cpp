#include "replay/harness/socket_engine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "engine/core/log.h"
#include "framework/mono_async_task.h"

namespace QV::Record {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

SocketEngine::~SocketEngine() {
    closing = true;
    if (const int fd = Conn.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
    if (receiving.joinable()) receiving.join();
    if (const int fd = Conn.exchange(-1); fd >= 0) ::close(fd);
}

void SocketEngine::OnLogin(EndPoint endpoint) {
    if (receiving.joinable()) return;
    endPoint = endpoint;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    Conn = fd;
    // The queue back to the main thread is fetched here, on the main thread.
    mainThread = Util::MonoAsyncTask::Instance().Get();
    receiving = std::thread([this] {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(endPoint.port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(Conn, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            OnException(errno);
            return;
        }
        connected = true;
        if (OnConnect()) Receive();
        connected = false;
    });
}

bool SocketEngine::OnConnect() {
    engine::Log::Info("Connect to the Server.");
    return true;
}

void SocketEngine::Receive() {
    char buffer[4096];
    while (!closing) {
        const ssize_t got = ::recv(Conn, buffer, sizeof buffer, 0);
        if (got == 0) {
            OnDisconnect();
            return;
        }
        if (got < 0) {
            if (!closing) OnException(errno);
            return;
        }
        unread.append(buffer, static_cast<std::size_t>(got));
        if (!OnData()) return;
    }
}

bool SocketEngine::OnData() {
    ++arrivals;
    std::optional<std::string> line = NextLine();
    if (!line) return true;
    mainThread->QueueOnMainThread([alive = std::weak_ptr(alive), this, line = std::move(*line)] {
        if (alive.lock() && Socket_OnReceive) Socket_OnReceive(line);
    });
    return true;
}

std::optional<std::string> SocketEngine::NextLine() {
    for (;;) {
        const std::size_t end = unread.find(kLineEnd);
        if (end == std::string::npos) return std::nullopt;
        std::string line = unread.substr(0, end);
        unread.erase(0, end + kLineEnd.size());
        if (!line.empty()) return line;
    }
}

void SocketEngine::OnSend(std::string_view text) {
    if (!connected) return;
    const std::lock_guard lock(sending);
    while (!text.empty()) {
        const ssize_t sent = ::send(Conn, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace QV::Record
