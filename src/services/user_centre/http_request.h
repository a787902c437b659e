#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace QV::Network {

class HttpData_Completeness;

/// The base of a request's parameters.
class BaseRequestParam {
public:
    virtual ~BaseRequestParam() = default;

    /// The fields as a JSON object, or nothing.
    virtual std::string generatePara() const = 0;
};

struct BaseHttpRequest {
    int no = 0;
};

/// One action for the user centre.
class HttpRequest : public BaseHttpRequest {
public:
    static constexpr std::string_view ACTION = "act";
    static constexpr std::string_view DATA = "data";
    static constexpr std::string_view ERRORCODE = "errorCode";
    static constexpr std::string_view NO = "no";
    static constexpr std::string_view VERSION = "v";
    static constexpr std::string_view CRC = "crc";
    static constexpr std::string_view UNIQUE_PLATFORM_ID = "upf";
    static constexpr std::string_view RESOURCE_VERSION = "rv";
    static constexpr std::string_view CACHE = "cache";

    /// `no` is the action's number. Without `urladd` the request goes to the client's base address.
    HttpRequest(int no, int swVersion, std::string platform, std::string urladd = {});

    /// Keeps the value in `param`, escaped. False for an empty one.
    bool setParameter(std::string_view key, std::string_view value);
    /// Makes the request's data a list of this one object.
    void appendPara(std::shared_ptr<const BaseRequestParam> reqParam);
    /// The data without the list's brackets.
    std::string paramToJson() const;
    int RequestTypeToCache() const { return 0; }

    /// The signed form that is sent. Without `completeness` the request number is 1.
    std::string toJson(HttpData_Completeness* completeness) const;

    int act;
    int Version;
    std::string PlatformId;
    std::string url;
    std::map<std::string, std::string, std::less<>> param;
    std::shared_ptr<const BaseRequestParam> paramMem;

private:
    std::string sb;
};

namespace HttpUtil {

/// Percent-encodes the UTF-8 bytes.
std::string UrlEncodeUnicode(std::string_view text);

}  // namespace HttpUtil

}  // namespace QV::Network
