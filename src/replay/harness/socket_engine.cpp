/*
 * Runs the connection on one thread that connects, reads until the peer closes or an error comes,
 * and cuts the bytes into lines. Complete lines cross to the main thread through its task queue,
 * guarded by a weak pointer in case the object is gone by then. `unread` and `dropping` belong to
 * the reading thread alone, while the flags and the socket are atomic because both sides use them.
 */
#include "replay/harness/socket_engine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "framework/mono_async_task.h"

namespace QV::Record {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

// The order matters. `closing` is set first so that the forced end is not logged as a failure, the
// shutdown wakes a blocked `recv`, and the socket is closed only after the join, so that its
// number cannot be reused while the thread still reads from it.
SocketEngine::~SocketEngine() {
    closing = true;
    if (const int fd = Conn.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
    if (receiving.joinable()) receiving.join();
    if (const int fd = Conn.exchange(-1); fd >= 0) ::close(fd);
}

void SocketEngine::OnLogin(EndPoint endpoint) {
    // A thread that has finished stays joinable until it is joined, so a failed connection is not
    // tried again either.
    if (receiving.joinable()) return;
    endPoint = endpoint;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // No thread has been started at this point, so a later call may try again.
    if (fd < 0) {
        engine::Log::Warning("The harness cannot be reached: {}", std::strerror(errno));
        return;
    }
    Conn = fd;
    // The queue back to the main thread is fetched here, on the main thread.
    mainThread = Util::MonoAsyncTask::Instance().Get();
    receiving = std::thread([this] {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(endPoint.port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(Conn, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // Saved at once, because later calls may overwrite `errno`.
            const int error = errno;
            // The only attempt, so this is said once.
            if (!closing) {
                engine::Log::Warning("The harness at port {} of 127.0.0.1 cannot be reached: {}", endPoint.port,
                                     std::strerror(error));
            }
            OnException(error);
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
        // Zero bytes mean that the peer has closed its side in order; errors are negative.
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

// An arrival is counted even if it completes no line.
bool SocketEngine::OnData() {
    ++arrivals;
    std::vector<std::string> lines = WholeLines();
    if (lines.empty()) return true;
    // The task may run after this object is destroyed, so it holds only a weak pointer to `alive`.
    // The check is repeated for each line, because the handler itself may destroy the object or
    // clear the callback.
    mainThread->QueueOnMainThread([alive = std::weak_ptr(alive), this, lines = std::move(lines)] {
        for (const std::string& line : lines) {
            if (!alive.lock() || !Socket_OnReceive) return;
            Socket_OnReceive(line);
        }
    });
    return true;
}

// From "a\r\n\r\nb" it returns "a", passes over the empty line and leaves "b" in `unread` for the
// next arrival.
std::vector<std::string> SocketEngine::WholeLines() {
    // Warns only when `dropping` turns on, so a long line that comes in many pieces is reported
    // once.
    const auto drop = [this] {
        if (!std::exchange(dropping, true)) {
            engine::Log::Warning("The harness sent a line of more than {} bytes, which is no path and is dropped",
                                 kLongestLine);
        }
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = unread.find(kLineEnd, start);
        if (end == std::string::npos) break;
        if (end - start > kLongestLine) drop();
        // The end of a line always clears `dropping`, so only the long line is lost and the one
        // after it is kept.
        if (!std::exchange(dropping, false) && end > start) lines.push_back(unread.substr(start, end - start));
        start = end + kLineEnd.size();
    }
    unread.erase(0, start);
    // Of a line that is too long only a CR that may begin its end is kept.
    if (unread.size() > kLongestLine) {
        drop();
        // If the CR were thrown away and the LF came with the next arrival, the end of the long
        // line would be missed and the following line dropped with it.
        unread.erase(0, unread.size() - (unread.back() == '\r' ? 1 : 0));
    }
    return lines;
}

void SocketEngine::OnSend(std::string_view text) {
    if (!connected) return;
    // Keeps texts sent from different threads from mixing when one takes several `send` calls.
    const std::lock_guard lock(sending);
    while (!text.empty()) {
        // MSG_NOSIGNAL turns a broken connection into an error result; without it the signal could
        // end the process. `send` may also take only part of the text, hence the loop.
        const ssize_t sent = ::send(Conn, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace QV::Record
