#include "services/test_server.h"

#include <httplib.h>

#include <future>
#include <mutex>

using namespace std::chrono_literals;

struct TestServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method,
                            request.target,
                            request.body,
                            request.get_header_value("User-Agent"),
                            {request.params.begin(), request.params.end()}});
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        lock.unlock();

        response.status = answer.status;
        if (answer.manner == Manner::Hangs) ended.wait();
        if (answer.manner != Manner::BreaksOff) return response.set_content(answer.body, "text/plain");
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("OK", 2);
            return false;
        });
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

TestServer::TestServer() : state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    const auto serve = std::bind_front(&State::Serve, state.get());
    state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no port is free on loopback");
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer() {
    state->end.set_value();
    state->server.stop();
    state->listener.join();
}

std::string TestServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void TestServer::On(const std::string& path, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers[path] = std::move(answer);
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& prefix) const {
    const std::lock_guard lock(state->mutex);
    std::vector<Request> found = state->requests;
    std::erase_if(found, [&](const Request& request) { return !request.target.starts_with(prefix); });
    return found;
}

bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; !condition(); step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
