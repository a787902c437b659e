#pragma once

#include <functional>
#include <string>

#include "framework/component_singletons.h"
#include "services/http/transfer.h"

namespace kestrix {

enum class HttpMethod { Get, Post };

/// Requests that run side by side and call back once, on the main thread, in a later step. An empty address means
/// that the server is switched off: no request is made and nothing calls back. json_requests.h has the typed forms.
class HttpClient : public PersistentSingleton<HttpClient> {
public:
    using OnText = std::function<void(const std::string& text)>;

    /// For a caller that must tell a failure from a reply.
    void Send(http::Request request, std::function<void(const http::Reply&)> onReply);

    /// Calls back with the body, or with the error's text.
    void Get(const std::string& url, OnText onRespond);
    /// The same for a form with the one field "data".
    void Post(const std::string& url, const std::string& dataJson, OnText onRespond);
    /// Sends `json` as the body. Calls back only when the request has succeeded.
    void Put(const std::string& url, const std::string& json, OnText onRespond);
};

}  // namespace kestrix
