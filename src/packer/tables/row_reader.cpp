/*
 * Fills protobuf records from YAML values by reflection, working from their descriptors.
 * `ReadRecord` matches keys or list positions to fields, `ReadField` tells single, map and list
 * fields apart, and `Store` writes one value, going back to `ReadRecord` for a nested message.
 * Records are filled in place, so when a value fails, the fields read before it stay set. The name
 * helpers at the end also serve the row template in the header.
 */
#include "packer/tables/row_reader.h"

#include <google/protobuf/message.h>

#include <set>

#include "data/records/Monsters.pb.h"
#include "engine/core/text.h"

namespace packer::tables {
namespace {

using engine::Value;
using google::protobuf::FieldDescriptor;
using kestrix::data::Record;

// The spelling must match exactly, unlike that of field names. The failure lists the members there
// are.
int ReadEnumerator(const Value& source, const google::protobuf::EnumDescriptor& type) {
    if (const auto* member = type.FindValueByName(source.AsText())) return member->number();
    std::string names;
    for (int i = 0; i < type.value_count(); ++i) names += " " + type.value(i)->name();
    source.Fail(fmt::format("'{}' is no {}; there are:{}", source.AsText(), type.name(), names));
}

/// Sets a single field, or appends to a repeated one.
void Store(const Value& source, Record& record, const FieldDescriptor* field) {
    using Reflection = google::protobuf::Reflection;
    // The setter and the adder of a type have the same signature, so one expression can choose
    // between them.
    const auto store = [&](auto set, auto add, auto value) {
        (record.GetReflection()->*(field->is_repeated() ? add : set))(&record, field, std::move(value));
    };
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return store(&Reflection::SetInt32, &Reflection::AddInt32, source.AsInt());
        case FieldDescriptor::CPPTYPE_FLOAT:
            return store(&Reflection::SetFloat, &Reflection::AddFloat, source.AsFloat());
        case FieldDescriptor::CPPTYPE_BOOL: return store(&Reflection::SetBool, &Reflection::AddBool, source.AsBool());
        case FieldDescriptor::CPPTYPE_STRING:
            return store(&Reflection::SetString, &Reflection::AddString, source.AsText());
        case FieldDescriptor::CPPTYPE_ENUM:
            return store(&Reflection::SetEnumValue, &Reflection::AddEnumValue,
                         ReadEnumerator(source, *field->enum_type()));
        default:
            // A message is filled in place: `AddMessage` appends a new element, while
            // `MutableMessage` gives the field's one message and creates it if needed.
            return ReadRecord(source, field->is_repeated() ? *record.GetReflection()->AddMessage(&record, field)
                                                           : *record.GetReflection()->MutableMessage(&record, field));
    }
}

/// Keys are whole numbers, but a stage's drop groups may name the monster type.
int ReadKey(const Value& entry, const FieldDescriptor* map) {
    if (const auto number = engine::ParseInt(entry.Key())) return *number;
    kestrix::data::MonsterType type;
    // A name turns into its enumerator's number, so a type given once by name and once by number
    // is the same key to `ReadMap`.
    if (map->name() == "dropGroups" && kestrix::data::MonsterType_Parse(entry.Key(), &type)) return type;
    entry.Fail(fmt::format("'{}' cannot be a key of {}", entry.Key(), map->name()));
}

void ReadMap(const Value& source, Record& record, const FieldDescriptor* map) {
    std::set<int> keys;
    for (const Value& item : source.AsMap()) {
        const int key = ReadKey(item, map);
        // Entries are appended below without a look at earlier ones, so a repeated key has to be
        // caught here.
        if (!keys.insert(key).second) item.Fail(fmt::format("the key {} is given twice", key));
        // To reflection a map is a repeated field of entry messages, with the key as field 0 and
        // the value as field 1. The key is set as an int32, so the map must be declared with that
        // key type.
        Record& entry = *record.GetReflection()->AddMessage(&record, map);
        entry.GetReflection()->SetInt32(&entry, map->message_type()->field(0), key);
        Store(item, entry, map->message_type()->field(1));
    }
}

void ReadField(const Value& source, Record& record, const FieldDescriptor* field) {
    if (!field->is_repeated()) {
        Store(source, record, field);
    } else if (field->message_type() && field->message_type()->name().ends_with("Entry")) {
        // Protobuf names the entry type of a map after its field, with "Entry" at the end. A plain
        // repeated message whose type name ends that way would be read as a map too.
        ReadMap(source, record, field);
    } else {
        for (const Value& item : source.AsList()) Store(item, record, field);
    }
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    // Comparing the lengths first spares lowering most names that differ.
    return a.size() == b.size() && engine::ToLower(a) == engine::ToLower(b);
}

// The pointer leads into `row`, so it must not outlive it.
const Value* FindField(const Value& row, std::string_view name) {
    for (const Value& cell : row.AsMap()) {
        if (SameName(cell.Key(), name)) return &cell;
    }
    return nullptr;
}

// "Hp" and "hp" both become "hp" and clash. Without this check the later one would replace the
// value of the earlier, or add to it in a repeated field.
void RequireDistinctFields(const Value& row) {
    std::set<std::string> names;
    for (const Value& cell : row.AsMap()) {
        if (!names.insert(engine::ToLower(cell.Key())).second) {
            cell.Fail(fmt::format("'{}' is given in two spellings", cell.Key()));
        }
    }
}

void ReadRecord(const Value& source, Record& record) {
    const auto* type = record.GetDescriptor();
    if (source.IsList()) {
        // A list has no names to tell which field is left out, so it must give all of them: two
        // values for three fields fail.
        if (std::ssize(source.AsList()) != type->field_count()) {
            source.Fail(fmt::format("a {} takes {} values", type->name(), type->field_count()));
        }
        // Positions follow the order in which the fields are declared, not their field numbers.
        for (int i = 0; i < type->field_count(); ++i) ReadField(source.AsList()[i], record, type->field(i));
        return;
    }

    RequireDistinctFields(source);
    for (const Value& cell : source.AsMap()) {
        // Looks the key up among the lower-case field names, so "MaxHp" finds a field "maxHp".
        // Fields without a key keep what the record held before.
        const FieldDescriptor* field = type->FindFieldByLowercaseName(engine::ToLower(cell.Key()));
        if (!field) cell.Fail(fmt::format("{} has no field '{}'", type->name(), cell.Key()));
        ReadField(cell, record, field);
    }
}

// For the enums that `EnumMembers` describes; `ReadEnumerator` does the same for those of
// protobuf.
int ReadEnum(const Value& source, const EnumMembers& members) {
    if (const auto value = members.ValueOf(source.AsText())) return *value;
    source.Fail(fmt::format("'{}' is no {}", source.AsText(), members.typeName));
}

}  // namespace packer::tables
