#pragma once

#include <memory>
#include <utility>

#include "data/records/table_rows.h"

namespace QV::Record {
struct RecSimpleInfo;
}

/// A level's challenge together with a match recorded on it, so that the match can be listed as a level card.
struct ProChallengeDataEx : ProChallengeData {
    void create(std::shared_ptr<QV::Record::RecSimpleInfo> rsi, const ProChallengeData& data) {
        recSample = std::move(rsi);
        copy(data, *this);
    }

    /// Sets the fields that `to` has from `T0`.
    template <class T0, class T1>
    static void copy(const T0& from, T1& to) {
        static_cast<T0&>(to) = from;
    }

    std::shared_ptr<QV::Record::RecSimpleInfo> recSample;
};
