#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/json_number.h"
#include "services/http/http_client.h"

// Requests whose reply is an envelope, {"ecode": 0, "data": ...}. `T` is any type that has a `from_json`.
namespace kestrix {

/// The code for a failed request and for a reply that is no envelope; the message is then the text received.
inline constexpr int kUnreadableReply = -1;

template <class T>
struct HttpResponse {
    int ecode = 0;
    T data{};
};

template <class T>
using OnJson = std::function<void(int ecode, const std::string& message, const T& data)>;

/// A discarded value for a text that is not JSON, or is nested too deeply to be handled safely.
nlohmann::json ParseReply(const std::string& text);

/// Calls back with code 0 and the data, or with another code, a message and an empty `T`.
template <class T>
void OnJsonRespond(const std::string& json, const OnJson<T>& callback) {
    HttpResponse<T> response;
    std::string message;
    try {
        const nlohmann::json envelope = ParseReply(json);
        const std::optional<int> ecode = engine::JsonNumber<int>(envelope.at("ecode"));
        if (!ecode) throw std::out_of_range("the reply's code is no int");
        response.ecode = *ecode;
        const nlohmann::json data = envelope.value("data", nlohmann::json());
        if (response.ecode == 0 && !data.is_null()) data.get_to(response.data);
        if (response.ecode != 0 && !data.is_null()) message = data.is_string() ? data.get<std::string>() : data.dump();
    } catch (const std::exception&) {
        response = {.ecode = kUnreadableReply};
        message = json;
    }
    callback(response.ecode, message, response.data);
}

template <class T>
void GetJson(const std::string& url, OnJson<T> onRespond) {
    HttpClient::instance()->Get(url, [onRespond](const std::string& text) { OnJsonRespond(text, onRespond); });
}

/// Null `data` is sent as an empty field.
template <class T>
void PostJson(const std::string& url, const nlohmann::json& data, OnJson<T> onRespond) {
    HttpClient::instance()->Post(url, data.is_null() ? "" : data.dump(),
                                 [onRespond](const std::string& text) { OnJsonRespond(text, onRespond); });
}

}  // namespace kestrix
