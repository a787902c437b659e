#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"

namespace QV::Util::Utils {

/// Calls the function when it is set; otherwise gives the result type's default.
template <class Result, class... Params, class... Args>
Result SafeInvoke(const std::function<Result(Params...)>& function, Args&&... args) {
    return function ? function(std::forward<Args>(args)...) : Result();
}

/// Empties a list or a dictionary, and sets an array's elements to their default.
template <class Collection>
void safeClear(Collection* collection) {
    if (collection) *collection = {};
}
void safeFree(auto* collection) {
    safeClear(collection);
}
void saftyFree(auto* dictionary) {
    safeClear(dictionary);
}

bool inArray(const auto& element, const auto& array) {
    return std::ranges::find(array, element) != std::end(array);
}

/// Copies what each value points at. A null value throws.
template <class Key, class T, class Less>
std::map<Key, std::shared_ptr<T>, Less> DictionaryDeepCopy(std::map<Key, std::shared_ptr<T>, Less> dictionary) {
    for (auto& [key, value] : dictionary) {
        if (!value) throw std::invalid_argument("a null value cannot be copied");
        value = std::make_shared<T>(*value);
    }
    return dictionary;
}

template <class T>
std::vector<T> CloneArray(const std::vector<T>& array) {
    return array;
}

template <class T>
void IEnumrableToList(const auto& itor, std::vector<T>& list) {
    list.insert(list.end(), std::begin(itor), std::end(itor));
}

/// Throws a `QVException` when `flag` is true. Call it through `QV_DEBUG`.
void Assert(bool flag, std::string_view message = "");
/// Whether the text begins and ends with a brace.
inline bool checkJsonFormat(std::string_view json) {
    return json.starts_with('{') && json.ends_with('}');
}

/// Unix time minus the local zone's offset of 1970. Stored time stamps are on this clock.
int GetCurrentTimeUnix();
/// A reading of that clock as true Unix time.
std::int64_t GetUnixDateTime(std::int64_t unixTime);

}  // namespace QV::Util::Utils

namespace QV::Util::RegexHelper {

/// Digits only, but for one closing line feed.
bool isWholeNumber(std::string_view input);

}  // namespace QV::Util::RegexHelper

namespace kestrix::Utils {

/// Unix time, corrected by the last `SyncTime`.
int timestamp();
/// Takes a server's ISO 8601 time as the correction, unless it is unreadable or within 5 s of the device's.
void SyncTime(std::string_view serverTimeISO8601);
/// 24 hexadecimal digits: the time stamp and two random halves.
std::string NewObjectId();
/// The writable root, not the package.
const std::string& streamingAssetsPath();

template <class T>
inline constexpr bool IsSimpleType = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
template <class T>
inline constexpr bool IsSimpleType<std::optional<T>> = IsSimpleType<T>;

/// Shuffles in place.
template <class T>
std::vector<T>& RandomSortList(std::vector<T>& arr) {
    for (int i = static_cast<int>(arr.size()) - 1; i >= 0; --i) std::swap(arr[engine::Random::Range(0, i + 1)], arr[i]);
    return arr;
}

}  // namespace kestrix::Utils
