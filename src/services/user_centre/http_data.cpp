/*
 * Keeps a running request number for each action and turns the stored list of numbers to and from
 * JSON. At the start the stored list is loaded into a map by action, and from then on the numbers
 * are read and advanced in memory.
 */
#include "services/user_centre/http_data.h"

#include <nlohmann/json.hpp>

#include "data/local_store/local_io_manager.h"
#include "engine/core/json_depth.h"
#include "engine/core/json_number.h"
#include "services/user_centre/http_request.h"

namespace QV::Network {

using Json = nlohmann::ordered_json;

std::string HttpData_No::ToJson() const {
    Json elements = Json::array();
    for (const HttpDataNoElement& element : httpNo) elements.push_back({{"no", element.no}, {"act", element.act}});
    return Json{{"httpNo", elements}}.dump();
}

// Text that nests too deeply throws before the old list is touched, while malformed text throws
// from the parser after the list has been cleared.
void HttpData_No::FromJson(const std::string& text) {
    if (engine::NestsTooDeeply(text)) throw std::runtime_error("the JSON nests too deeply");
    httpNo.clear();
    for (const Json& element : Json::parse(text).value("httpNo", Json::array())) {
        httpNo.push_back({engine::NumberOr(element, "no", 0), engine::NumberOr(element, "act", 0)});
    }
}

std::map<int, int> HttpDataMgr::load(Data::LocalIOManager* store) {
    std::map<int, int> numbers;
    if (const auto record = store ? store->ReadFromLocalFileSystem<HttpData_No>(HttpData_No::AES_ENCRYPT) : nullptr) {
        // If an action is stored twice, the later element wins.
        for (const HttpDataNoElement& element : record->httpNo) numbers[element.act] = element.no;
    }
    return numbers;
}

void HttpDataMgr::save(Data::LocalIOManager& store, const std::vector<HttpDataNoElement>* elements) {
    if (!elements) return;
    HttpData_No record;
    record.httpNo = *elements;
    store.WriteToLocalFileSystem(&record, HttpData_No::AES_ENCRYPT);
}

int HttpData_Completeness::getHttpRequestNo(const HttpRequest& req) {
    return numbers.try_emplace(req.act, 1).first->second;
}

void HttpData_Completeness::incHttpRequestNo(const HttpRequest& req) {
    int& number = numbers[req.act];
    // 1 becomes 2, and 9998 becomes 9999 % 9999 = 0. An action not yet in the map enters as 0 and
    // becomes 1.
    number = (number % MAX_NO + 1) % MAX_NO;
}

}  // namespace QV::Network
