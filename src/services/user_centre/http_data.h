#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/data_object.h"

namespace QV::Data {
class LocalIOManager;
}

namespace QV::Network {

class HttpRequest;

struct HttpDataNoElement {
    int no = 0;
    int act = 0;
};

/// The request numbers as they are stored.
class HttpData_No : public Data::DataObject {
public:
    Relevant KindOfRelevant() const override { return Relevant::AccountRelevant; }
    std::string localFileName() const override { return "htn.bin"; }
    std::string ToJson() const override;
    void FromJson(const std::string& text) override;

    std::vector<HttpDataNoElement> httpNo;
};

namespace HttpDataMgr {

/// Request numbers by action; none without a store or a record.
std::map<int, int> load(Data::LocalIOManager* store);
/// Writes nothing when `elements` is null.
void save(Data::LocalIOManager& store, const std::vector<HttpDataNoElement>* elements);

}  // namespace HttpDataMgr

/// Numbers the requests of each action. It reads the stored numbers and never writes them.
class HttpData_Completeness {
public:
    static constexpr int MAX_NO = 9999;

    explicit HttpData_Completeness(Data::LocalIOManager* store) : numbers(HttpDataMgr::load(store)) {}

    /// An action's first number is 1.
    int getHttpRequestNo(const HttpRequest& req);
    /// After 9998 comes 0.
    void incHttpRequestNo(const HttpRequest& req);

    void OnUnregister() { numbers.clear(); }
    // The numbers run on through all of these.
    void OnLogin() {}
    void OnDayChanged() {}
    void OnLevelChanged() {}

private:
    std::map<int, int> numbers;
};

}  // namespace QV::Network
