#pragma once

#include <string_view>

/// The statistics service that counts levels begun and finished.
class StatisticsSdk {
public:
    static StatisticsSdk& Instance();
    virtual ~StatisticsSdk() = default;

    virtual void Start(std::string_view appKey, std::string_view channel) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void StartLevel(std::string_view level) = 0;
    virtual void FinishLevel(std::string_view level) = 0;
};
