/*
 * Puts a match record inside an outer message whose field number tells its class, and takes it out
 * again. `WriteWrapped` tries the kinds in turn, and `ReadWrapped` lets the field numbers choose
 * the class to build. `Op` travels beside the nested message, not in the choice of class.
 */
#include "data/records/proto_codec.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ProtoCodec {
namespace {

using namespace QV::Protobuf;

constexpr int kOpField = 1;
constexpr int kMatchBeginField = 10;
constexpr int kRoundBeginField = 11;
constexpr int kTouchField = 12;
constexpr int kTrackField = 13;

template <class Kind>
bool WriteIf(ProtoWriter& writer, int number, const ProRecord& record) {
    // The cast also accepts a class derived from `Kind`, but `WriteMessage` then throws, so such a
    // record is never cut down to its base.
    const auto* kind = dynamic_cast<const Kind*>(&record);
    if (!kind) return false;
    ProtoWriter nested;
    WriteMessage(nested, *kind);
    writer.WriteBytes(number, nested.Bytes());
    return true;
}

template <class Kind>
void ReadAs(ProtoReader& reader, std::shared_ptr<ProRecord>& record) {
    // A record of the same kind is merged into; another kind is dropped for a new object. Two
    // fields 12 thus update one `ProTouch`, while 12 followed by 13 leaves just the `ProTMove`.
    auto kind = std::dynamic_pointer_cast<Kind>(record);
    if (!kind) kind = std::make_shared<Kind>();
    ProtoReader nested(reader.ReadBytes());
    ReadMessage(nested, *kind);
    record = std::move(kind);
}

}  // namespace

std::string TypeName(const char* mangled) {
    // The demangler allocates with `malloc`, hence `free`. It gives null on failure, and the
    // mangled name is then used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void FailSubType(const std::type_info& type) {
    throw ProtoError("unexpected sub-type: " + TypeName(type.name()));
}

void WriteWrapped(ProtoWriter& writer, const ProRecord& record) {
    const bool written = WriteIf<ProMatchBegin>(writer, kMatchBeginField, record) ||
                         WriteIf<ProRoundBegin>(writer, kRoundBeginField, record) ||
                         WriteIf<ProTouch>(writer, kTouchField, record) ||
                         WriteIf<ProTMove>(writer, kTrackField, record);
    // A plain `ProRecord` is valid without a nested message and stores its `Op` alone.
    if (!written && typeid(record) != typeid(ProRecord)) FailSubType(typeid(record));
    WriteField(writer, kOpField, record.Op);
}

std::shared_ptr<ProRecord> ReadWrapped(ProtoReader& reader, std::shared_ptr<ProRecord> record) {
    std::optional<Operator> op;
    while (const int number = reader.NextField()) {
        switch (number) {
            case kOpField: op = CheckedEnum<Operator>(reader.ReadInt32()); break;
            case kMatchBeginField: ReadAs<ProMatchBegin>(reader, record); break;
            case kRoundBeginField: ReadAs<ProRoundBegin>(reader, record); break;
            case kTouchField: ReadAs<ProTouch>(reader, record); break;
            case kTrackField: ReadAs<ProTMove>(reader, record); break;
            default: reader.SkipField();
        }
    }
    if (!record) record = std::make_shared<ProRecord>();
    // Set after the loop because a nested message read later may replace the record. Without the
    // field, the record's own `Op` stays.
    if (op) record->Op = *op;
    return record;
}

}  // namespace ProtoCodec
