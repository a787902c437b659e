/*
 * Builds the form for one action and signs it. The data is kept as raw text in `sb`, and both the
 * signature and the data field are made from it when the form is asked for. Building the form
 * reads the action's request number but does not advance it.
 */
#include "services/user_centre/http_request.h"

#include "services/http/url.h"
#include "services/user_centre/hash_http_request.h"
#include "services/user_centre/http_data.h"

namespace QV::Network {

HttpRequest::HttpRequest(int no, int swVersion, std::string platform, std::string urladd)
    : BaseHttpRequest{no}, act(no), Version(swVersion), PlatformId(std::move(platform)), url(std::move(urladd)) {}

bool HttpRequest::setParameter(std::string_view key, std::string_view value) {
    // An empty value leaves an earlier one under the same key in place.
    if (value.empty()) return false;
    param[std::string(key)] = HttpUtil::UrlEncodeUnicode(value);
    return true;
}

void HttpRequest::appendPara(std::shared_ptr<const BaseRequestParam> reqParam) {
    paramMem = std::move(reqParam);
    // Null parameters give "[]", a list with nothing in it.
    sb = "[" + (paramMem ? paramMem->generatePara() : "") + "]";
    setParameter(DATA, sb);
}

std::string HttpRequest::paramToJson() const {
    return sb.size() < 2 ? sb : sb.substr(1, sb.size() - 2);
}

// The signed text has its own order, which is not that of the fields: action 12, version 3, data
// "[]", number 1 and platform "ab" are signed as "123[]1ab".
std::string HttpRequest::toJson(HttpData_Completeness* completeness) const {
    const std::string action = std::to_string(act);
    const std::string version = std::to_string(Version);
    const std::string number = std::to_string(completeness ? completeness->getHttpRequestNo(*this) : 1);
    return http::EncodeFields({{ACTION, action},
                               {NO, number},
                               {VERSION, version},
                               {CRC, HashHttpRequest::MakeCrc(action, version, sb, number, PlatformId)},
                               {UNIQUE_PLATFORM_ID, PlatformId},
                               {RESOURCE_VERSION, "1"},
                               {CACHE, std::to_string(RequestTypeToCache())},
                               {DATA, sb}});
}

std::string HttpUtil::UrlEncodeUnicode(std::string_view text) {
    return http::PercentEncode(text);
}

}  // namespace QV::Network
