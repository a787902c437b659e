/*
 * Answers HTTP requests from a table of paths and keeps a record of what was asked. Server threads
 * run Serve while the test's thread calls On and Requests, so one mutex guards both the table and
 * the record. The constructor returns once the server is running, and the destructor frees hanging
 * requests before it stops the server and joins its thread.
 */
#include "services/test_server.h"

#include <httplib.h>
#include <openssl/x509v3.h>

#include <future>
#include <mutex>

using namespace std::chrono_literals;

namespace {

constexpr long kValidSeconds = 3600;

// The freeing function is part of the type, so a handle is made from the raw pointer alone.
template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// Right for 127.0.0.1 in every way but the signature.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Handle<X509, X509_free> certificate(X509_new());
    // Versions count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from an hour before now until an hour after, so the dates give a client no reason to
    // refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());

    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as in any self-signed certificate.
    X509_set_issuer_name(certificate.get(), name);
    const Handle<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    // Adds a copy, so the handle still frees its own extension.
    X509_add_ext(certificate.get(), address.get(), -1);

    // Comes last, because the signature covers the fields set above.
    if (!X509_sign(certificate.get(), key.get(), EVP_sha256())) throw std::runtime_error("no certificate is made");
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct TestServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method,
                            request.target,
                            request.body,
                            request.get_header_value("User-Agent"),
                            {request.params.begin(), request.params.end()}});
        // Looked up by path without the query, whereas the record keeps the full target. The
        // answer is copied, so it stays valid after the lock is released.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        // A hanging request that kept the lock would block On, Requests and the other requests.
        lock.unlock();

        response.status = answer.status;
        if (answer.manner == Manner::Hangs) ended.wait();
        if (answer.manner != Manner::BreaksOff) return response.set_content(answer.body, "text/plain");
        // Promises 100 bytes, sends 2 and then gives up, so the client sees the body end 98 bytes
        // short.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("OK", 2);
            return false;
        });
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread listener;
    std::promise<void> end;
    // Shared, because several requests may hang at once. It must be declared after the promise it
    // is made from.
    std::shared_future<void> ended = end.get_future();

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

TestServer::TestServer(Scheme scheme) : state(std::make_unique<State>()) {
    // Keeps clients that heed this variable from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    const bool secure = scheme == Scheme::HttpsSelfSigned;
    state->server = secure ? SelfSignedServer() : std::make_unique<httplib::Server>();
    state->scheme = secure ? "https" : "http";
    httplib::Server& server = *state->server;
    const auto serve = std::bind_front(&State::Serve, state.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // Binding before the thread starts makes the port known to Url at once.
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no port is free on loopback");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer() {
    // Hanging handlers wait for this. Stopping first would leave join waiting for them without
    // end.
    state->end.set_value();
    state->server->stop();
    state->listener.join();
}

std::string TestServer::Url() const {
    return state->scheme + "://127.0.0.1:" + std::to_string(state->port);
}

void TestServer::On(const std::string& path, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers[path] = std::move(answer);
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& prefix) const {
    const std::lock_guard lock(state->mutex);
    // Works on a copy, so the caller can read it while further requests arrive.
    std::vector<Request> found = state->requests;
    std::erase_if(found, [&](const Request& request) { return !request.target.starts_with(prefix); });
    return found;
}

bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& condition) {
    // The condition is checked before the first step, so one that already holds costs neither a
    // step nor a wait.
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; !condition(); step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
