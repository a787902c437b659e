/*
 * Runs each request as a routine that owns its Transfer, waits until that is done and then hands
 * over the result. Get, Post and Put all go through Send and differ in the request they build and
 * in the replies they let through.
 */
#include "services/http/http_client.h"

#include "engine/scene/scene.h"
#include "services/http/url.h"

namespace kestrix {
namespace {

engine::Routine Exchange(http::Request request, std::function<void(const http::Reply&)> onReply) {
    const http::Transfer transfer(std::move(request));
    // The transfer lives in the routine's frame, so the reference held by this condition stays
    // valid across the wait.
    co_await engine::Until([&transfer] { return transfer.Done(); });
    onReply(transfer.Result());
}

auto WithText(HttpClient::OnText onRespond) {
    return [onRespond = std::move(onRespond)](const http::Reply& reply) {
        if (onRespond) onRespond(reply.text);
    };
}

}  // namespace

void HttpClient::Send(http::Request request, std::function<void(const http::Reply&)> onReply) {
    if (!request.url.empty()) StartRoutine(Exchange(std::move(request), std::move(onReply)));
}

void HttpClient::Get(const std::string& url, OnText onRespond) {
    Send({.url = url}, WithText(std::move(onRespond)));
}

void HttpClient::Post(const std::string& url, const std::string& dataJson, OnText onRespond) {
    Send({.method = "POST",
          .url = url,
          .body = http::EncodeFields({{"data", dataJson}}),
          .contentType = "application/x-www-form-urlencoded"},
         WithText(std::move(onRespond)));
}

void HttpClient::Put(const std::string& url, const std::string& json, OnText onRespond) {
    Send({.method = "PUT", .url = url, .body = json, .contentType = "application/json"},
         [respond = WithText(std::move(onRespond))](const http::Reply& reply) {
             // Without this test an error's text would reach the caller as if the server had sent
             // it.
             if (reply.ok) respond(reply);
         });
}

}  // namespace kestrix
