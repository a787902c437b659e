/*
 * Encodes and decodes single protobuf fields with the library's coded streams. The writer appends
 * finished fields to its buffer. The reader is driven by its caller: each `NextField` stores a
 * tag, and one read or `SkipField` must follow to consume the value, since both rely on that tag.
 */
#include "data/records/proto_wire.h"

#include <fmt/core.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>
#include <limits>

#include "data/records/pro_message.h"

namespace {

using google::protobuf::io::CodedOutputStream;
using Wire = google::protobuf::internal::WireFormatLite;

template <class WriteField>
void Append(std::string& bytes, WriteField writeField) {
    // The inner block matters: the streams reserve more space than they use, and only their
    // destructors trim `field` to its real length.
    std::string field;
    {
        google::protobuf::io::StringOutputStream sink(&field);
        CodedOutputStream output(&sink);
        writeField(output);
    }
    bytes += field;
}

// The coded stream counts in `int`, so a longer input is refused before the conversion.
int CheckedSize(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max()) throw ProtoError("the message is too long");
    return static_cast<int>(bytes.size());
}

}  // namespace

void ProtoWriter::WriteInt32(int number, std::int32_t value) {
    Append(bytes, [&](CodedOutputStream& output) { Wire::WriteInt32(number, value, &output); });
}

void ProtoWriter::WriteFloat(int number, float value) {
    Append(bytes, [&](CodedOutputStream& output) { Wire::WriteFloat(number, value, &output); });
}

void ProtoWriter::WriteBytes(int number, std::string_view value) {
    Append(bytes, [&](CodedOutputStream& output) { Wire::WriteBytes(number, std::string(value), &output); });
}

ProtoReader::ProtoReader(std::string_view bytes)
    : bytes(bytes), input(reinterpret_cast<const std::uint8_t*>(bytes.data()), CheckedSize(bytes)) {}

int ProtoReader::NextField() {
    // The end is tested first because `ReadTag` gives 0 both there and on damage. A tag holds the
    // number times 8 plus the wire type: 98 is field 12 with type 2.
    if (input.CurrentPosition() == std::ssize(bytes)) return 0;
    tag = input.ReadTag();
    const int number = Wire::GetTagFieldNumber(tag);
    Check(number != 0);
    return number;
}

std::int32_t ProtoReader::ReadInt32() {
    ExpectWireType(Wire::WIRETYPE_VARINT);
    std::uint32_t value = 0;
    Check(input.ReadVarint32(&value));
    // A negative number is stored as a 64-bit varint; its low 32 bits restore it.
    return static_cast<std::int32_t>(value);
}

float ProtoReader::ReadFloat() {
    ExpectWireType(Wire::WIRETYPE_FIXED32);
    std::uint32_t value = 0;
    Check(input.ReadLittleEndian32(&value));
    return std::bit_cast<float>(value);
}

std::string_view ProtoReader::ReadBytes() {
    ExpectWireType(Wire::WIRETYPE_LENGTH_DELIMITED);
    int length = 0;
    Check(input.ReadVarintSizeAsInt(&length));
    // Taken after the length and before the skip, so it marks the first content byte. The result
    // is a view into the input, not a copy, and `Skip` fails if the length runs past the end.
    const int start = input.CurrentPosition();
    Check(input.Skip(length));
    return bytes.substr(start, length);
}

void ProtoReader::SkipField() {
    Check(Wire::SkipField(&input, tag));
}

void ProtoReader::ExpectWireType(int wireType) const {
    const int found = Wire::GetTagWireType(tag);
    if (found != wireType) {
        throw ProtoError(
            fmt::format("field {} has wire type {}, not {}", Wire::GetTagFieldNumber(tag), found, wireType));
    }
}

void ProtoReader::Check(bool sound) const {
    // The position counts from the start of this reader's message, so in a nested one it is no
    // offset into the file.
    if (!sound) throw ProtoError(fmt::format("malformed data near byte {} of a message", input.CurrentPosition()));
}
