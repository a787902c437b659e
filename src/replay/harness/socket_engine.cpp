#include "replay/harness/socket_engine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "engine/core/log.h"
#include "framework/mono_async_task.h"

namespace QV::Record {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

SocketEngine::~SocketEngine() {
    closing = true;
    if (const int fd = socket.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
    if (receiving.joinable()) receiving.join();
    if (const int fd = socket.exchange(-1); fd >= 0) ::close(fd);
}

void SocketEngine::OnLogin(EndPoint endpoint) {
    if (receiving.joinable()) return;
    endPoint = endpoint;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    socket = fd;
    // The queue back to the main thread is fetched here, on the main thread.
    Util::MonoAsyncTask* mainThread = Util::MonoAsyncTask::Instance().Get();
    receiving = std::thread([this, mainThread] {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(endPoint.port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
        connected = true;
        engine::Log::Info("Connect to the Server.");
        Receive(*mainThread);
        connected = false;
    });
}

void SocketEngine::Receive(Util::MonoAsyncTask& mainThread) {
    char buffer[4096];
    while (!closing) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        unread.append(buffer, static_cast<std::size_t>(got));
        std::optional<std::string> line = NextLine();
        ++arrivals;
        if (!line) continue;
        mainThread.QueueOnMainThread([alive = std::weak_ptr(alive), this, line = std::move(*line)] {
            if (alive.lock() && Socket_OnReceive) Socket_OnReceive(line);
        });
    }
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
        const ssize_t sent = ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace QV::Record
