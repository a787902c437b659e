#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on loopback. A path that has been given no answer gets status 404.
class TestServer {
public:
    enum class Manner { Answers, Hangs, BreaksOff };
    /// By HTTPS, with a certificate for 127.0.0.1 that the server has signed itself, so no authority vouches for it.
    enum class Scheme { Http, HttpsSelfSigned };

    struct Answer {
        std::string body = {};
        int status = 200;
        Manner manner = Manner::Answers;
    };
    struct Request {
        std::string method;
        /// The path and query as they were sent.
        std::string target;
        std::string body;
        std::string userAgent;
        /// Of the query and the form, decoded.
        std::map<std::string, std::string> fields;
    };

    explicit TestServer(Scheme scheme = Scheme::Http);
    ~TestServer();

    std::string Url() const;
    void On(const std::string& path, Answer answer);
    /// Those whose target begins so.
    std::vector<Request> Requests(const std::string& prefix = "") const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Calls `step` until the condition holds, leaving the network time in between. False if it never does.
[[nodiscard]] bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& condition);
