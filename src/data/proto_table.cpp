/*
 * Reads a table file into its list of rows for the table templates, and words their error
 * messages.
 */
#include "data/proto_table.h"

#include <filesystem>
#include <limits>

#include "data/proto_serializer.h"
#include "engine/core/log.h"

namespace QV::Data {

// Only a ProtoError ends as an empty result. A missing file makes file_size throw a different
// exception, which passes through to the caller.
std::optional<ProtoTableBase::Rows> ProtoTableBase::ReadRows(const std::string& path, std::type_index family) {
    try {
        // The size is checked before the bytes are read; exactly 2147483647 still passes.
        if (std::filesystem::file_size(path) > std::numeric_limits<int>::max()) {
            throw ProtoError("Can't Read this file. file length is big than 2147483647");
        }
        const auto message = ProtoSerializer::mSerialize.Read(family, ReadAll(path));
        return dynamic_cast<const IElement&>(*message).getElement();
    } catch (const ProtoError& error) {
        engine::Log::Error("The table {} is damaged: {}", path, error.what());
        return std::nullopt;
    }
}

void ProtoTableBase::LogMissing(const std::string& path) {
    engine::Log::Error("File is missing. Path = {}", path);
}

void ProtoTableBase::LogNoRows(const std::string& path) {
    engine::Log::Error("The table {} has no rows", path);
}

}  // namespace QV::Data
