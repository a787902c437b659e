/*
 * Loads and saves tables as text with one JSON object a line. Reading splits the text, parses each
 * line into a row and stores it under the row's own key; writing turns the rows back into lines
 * and replaces the file in one call.
 */
#include "data/kv_config_base.h"

#include "data/records/json_codec.h"
#include "data/records/json_rows.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace QV::Data {
namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // The pair "\r\n" must be replaced first. The other way round it would become two line breaks,
    // and the empty line between them would end the load after the first row.
    return engine::Split(engine::ReplaceAll(engine::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
}

}  // namespace

template <class K, class V>
bool KVConfigBase<K, V>::readFromLocalFile(const std::string& path, Container& container) {
    const std::string fullPath = getBasePath(path);
    return !fullPath.empty() && readFile(fullPath, container);
}

template <class K, class V>
bool KVConfigBase<K, V>::readFile(const std::string& path, Container& container) {
    for (const std::string& line : SplitLines(ReadAll(path))) {
        // Also ends the load at the empty piece behind the final line break that writeFile leaves.
        if (line.empty()) break;
        try {
            const auto row = std::make_shared<V>(FromJson<V>(line));
            container.Set(row->getKey(), row);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

template <class K, class V>
bool KVConfigBase<K, V>::writeToLocalConfigFile(const Container& container) {
    return writeFile(getBasePath() + "/" + configPath(), container);
}

template <class K, class V>
bool KVConfigBase<K, V>::writeFile(const std::string& path, const Container& container) {
    // The whole text is built before the file is touched, so a row that cannot be converted costs
    // nothing on disk.
    std::string text;
    try {
        for (const auto& [key, row] : container) text += ToJson(*row) + "\n";
    } catch (const std::exception&) {
        return false;
    }
    return engine::Files::Write(path, text);
}

// The members are defined in this source file, so a new pair of key and row types needs its own
// line here to link.
template class KVConfigBase<int, StringConfigData>;
template class KVConfigBase<int, AimConfigData>;
template class KVConfigBase<std::string, Missing_Anim_Config>;
template class KVConfigBase<std::string, Target_Missing_Config>;

}  // namespace QV::Data
