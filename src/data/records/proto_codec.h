#pragma once

#include <fmt/core.h>

#include <concepts>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/records/proto_wire.h"
#include "data/records/table_fields.h"
#include "replay/format/match_record_fields.h"

/// The one codec behind tables, manifest and match records, driven by `kFields`. It is stricter than generated code:
/// enumerations must hold a member, narrow integers must fit, and a derived class does not pass for its base.
namespace ProtoCodec {

using QV::Protobuf::ProRecord;

std::string TypeName(const char* mangled);
[[noreturn]] void FailSubType(const std::type_info& type);

/// A match record of any kind, inside the wrapper that says which.
void WriteWrapped(ProtoWriter& writer, const ProRecord& record);
/// Gives `record` itself, updated, unless it is null or the wrapper names another kind.
std::shared_ptr<ProRecord> ReadWrapped(ProtoReader& reader, std::shared_ptr<ProRecord> record);

/// Lists of these go through the wrapper.
template <class T>
concept Wrapped = std::same_as<T, ProRecord> || std::same_as<T, QV::Protobuf::ProTMove>;

template <class Record>
void WriteMessage(ProtoWriter& writer, const Record& record);
template <class Record>
void ReadMessage(ProtoReader& reader, Record& record);

template <class Enum>
Enum CheckedEnum(int value) {
    if (!kMembers<Enum>.Contains(value)) {
        throw ProtoError(fmt::format("{} has no member {}", kMembers<Enum>.typeName, value));
    }
    return static_cast<Enum>(value);
}

/// Numbers and enumerations are left out when 0 and texts when unset; a nested message is always written.
template <class T>
void WriteField(ProtoWriter& writer, int number, const T& value) {
    if constexpr (std::integral<T>) {
        if (value != 0) writer.WriteInt32(number, value);
    } else if constexpr (std::same_as<T, float>) {
        if (value != 0) writer.WriteFloat(number, value);
    } else if constexpr (std::is_enum_v<T>) {
        if (value != T{}) writer.WriteInt32(number, static_cast<int>(CheckedEnum<T>(static_cast<int>(value))));
    } else if constexpr (std::same_as<T, ProText>) {
        if (value.IsSet()) writer.WriteBytes(number, value);
    } else {
        ProtoWriter nested;
        if constexpr (Wrapped<T>) {
            WriteWrapped(nested, value);
        } else {
            WriteMessage(nested, value);
        }
        writer.WriteBytes(number, nested.Bytes());
    }
}

template <class T>
void WriteField(ProtoWriter& writer, int number, const std::shared_ptr<T>& slot) {
    if (slot) WriteField(writer, number, *slot);
}

template <class T>
void WriteField(ProtoWriter& writer, int number, const std::vector<T>& list) {
    for (const T& item : list) WriteField(writer, number, item);
}

/// A value replaces the earlier one; a nested message merges into it.
template <class T>
void ReadField(ProtoReader& reader, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = reader.ReadInt32() != 0;
    } else if constexpr (std::integral<T>) {
        const std::int32_t wide = reader.ReadInt32();
        if (!std::in_range<T>(wide)) throw ProtoError(fmt::format("overflow: {} does not fit its field", wide));
        value = static_cast<T>(wide);
    } else if constexpr (std::same_as<T, float>) {
        value = reader.ReadFloat();
    } else if constexpr (std::is_enum_v<T>) {
        value = CheckedEnum<T>(reader.ReadInt32());
    } else if constexpr (std::same_as<T, ProText>) {
        value = std::string(reader.ReadBytes());
    } else {
        ProtoReader nested(reader.ReadBytes());
        ReadMessage(nested, value);
    }
}

template <class T>
void ReadField(ProtoReader& reader, std::shared_ptr<T>& slot) {
    if constexpr (Wrapped<T>) {
        ProtoReader nested(reader.ReadBytes());
        const std::shared_ptr<ProRecord> record = ReadWrapped(nested, nullptr);
        slot = std::dynamic_pointer_cast<T>(record);
        if (!slot) FailSubType(typeid(*record));
    } else {
        slot = std::make_shared<T>();
        ReadField(reader, *slot);
    }
}

template <class T>
void ReadField(ProtoReader& reader, std::vector<T>& list) {
    ReadField(reader, list.emplace_back());
}

template <class Record>
void WriteMessage(ProtoWriter& writer, const Record& record) {
    if (typeid(record) != typeid(Record)) FailSubType(typeid(record));
    ForEachField<Record>([&](const auto& field) { WriteField(writer, field.number, record.*field.member); });
}

template <class Record>
void ReadMessage(ProtoReader& reader, Record& record) {
    while (const int number = reader.NextField()) {
        bool known = false;
        ForEachField<Record>([&](const auto& field) {
            if (field.number != number) return;
            ReadField(reader, record.*field.member);
            known = true;
        });
        if (!known) reader.SkipField();
    }
}

}  // namespace ProtoCodec
