/*
 * Carries out one HTTP exchange with libcurl, blocking the thread it runs on. Perform sets up an
 * easy handle, Run drives it until it ends or a stop is requested, and Explain turns a failure
 * into text. Transfer does this on its own thread and sets an atomic flag after storing the reply,
 * so Result may be read only once Done has returned true.
 */
#include "services/http/transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMs = 1000;
constexpr char kProtocols[] = "http,https";

template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// The body arrives in pieces. Returning the error makes the transfer fail with CURLE_WRITE_ERROR,
// which Explain words as a reply that is too long: with 262,000 bytes held, a piece of 200 would
// pass the limit of 262,144.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

void Configure(CURL* easy, const Request& request, std::string& body) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began by HTTPS may not be redirected to plain HTTP.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, breaking off waits for a name server that does not answer.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    if (!request.userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, request.userAgent.c_str());

    if (request.method == "GET") return;
    // With the size given, the body may contain null bytes. POSTFIELDS is not copied by libcurl,
    // so the request must outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    // POSTFIELDS has already made this a POST. For a PUT only the method's name is replaced, and
    // the body goes out the same way.
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

/// Through a multi handle, because only that can be woken from another thread.
CURLcode Run(CURL* easy, const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after the multi handle so that it is destroyed first and cannot wake a handle that
    // is gone.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
    }

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // Without a finished message, as after a stop in mid-transfer, the exchange counts as aborted.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

std::string Explain(CURLcode code, CURL* easy) {
    if (code == CURLE_WRITE_ERROR) return "The reply is too long";
    if (code != CURLE_HTTP_RETURNED_ERROR) return curl_easy_strerror(code);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return "HTTP status " + std::to_string(status);
}

}  // namespace

std::string Excerpt(std::string_view reply) {
    constexpr std::size_t kLength = 300;
    std::string excerpt(reply.substr(0, kLength));
    // The bytes are compared as unsigned, because with a signed char those of UTF-8 text beyond
    // ASCII would be less than ' ' and be blanked.
    std::ranges::replace_if(
        excerpt, [](unsigned char c) { return c < ' ' || c == 0x7f; }, ' ');
    return excerpt;
}

Reply Perform(const Request& request, std::stop_token stop) {
    // The static is initialised once, even when several transfers start at the same time.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

    // A header without a value removes the one that would be sent by default.
    const std::string contentType = "Content-Type: " + request.contentType;
    // Declared before the easy handle, which keeps only a pointer to the list, so that the list is
    // freed after it.
    const Handle<curl_slist, curl_slist_free_all> headers(
        curl_slist_append(curl_slist_append(nullptr, "Expect:"), contentType.c_str()));
    const Handle<CURL, curl_easy_cleanup> easy(started == CURLE_OK ? curl_easy_init() : nullptr);
    if (!easy) return {.text = curl_easy_strerror(CURLE_FAILED_INIT)};

    std::string body;
    Configure(easy.get(), request, body);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());

    const CURLcode code = Run(easy.get(), stop);
    if (code == CURLE_OK) return {.ok = true, .text = std::move(body)};
    return {.text = Explain(code, easy.get()), .sendFailed = code == CURLE_SEND_ERROR};
}

Transfer::Transfer(Request request)
    : worker([this, request = std::move(request)](std::stop_token stop) {
          reply = Perform(request, stop);
          done = true;
      }) {}

}  // namespace http
