#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>

namespace http {

/// A longer reply counts as a failure.
inline constexpr std::size_t kMaxReplyBytes = 256 * 1024;

struct Request {
    std::string method = "GET";
    std::string url = {};
    std::string body = {};
    std::string contentType = {};
    std::string userAgent = {};
    /// For the whole exchange.
    int timeoutMs = 15'000;
};

struct Reply {
    /// The server answered in full, with a status below 400.
    bool ok = false;
    /// The body, or what went wrong.
    std::string text;
    /// The failure came while the request was being written.
    bool sendFailed = false;
};

/// The beginning of a reply as one line without control characters, for the log.
std::string Excerpt(std::string_view reply);

/// Makes the request on this thread, by HTTP or by HTTPS with the certificate checked. A stop ends it at once.
Reply Perform(const Request& request, std::stop_token stop = {});

/// A request under way on a thread of its own. Destroying it breaks the request off.
///
/// It is not `engine::BackgroundWork`: nothing may wait for a server, not even the driver.
class Transfer {
public:
    explicit Transfer(Request request);

    bool Done() const { return done; }
    /// Once it is done.
    const Reply& Result() const { return reply; }

private:
    Reply reply;
    std::atomic<bool> done = false;
    /// Last, so that it is joined while the rest still stands.
    std::jthread worker;
};

}  // namespace http
