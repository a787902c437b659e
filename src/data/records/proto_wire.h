#pragma once

#include <google/protobuf/io/coded_stream.h>

#include <cstdint>
#include <string>
#include <string_view>

/// Writes protobuf fields to a growing buffer.
class ProtoWriter {
public:
    void WriteInt32(int number, std::int32_t value);
    void WriteFloat(int number, float value);
    /// A text or a nested message.
    void WriteBytes(int number, std::string_view value);

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

/// Reads the fields of one protobuf message. Damaged input, or a field of another wire type than the one asked for,
/// throws a `ProtoError`. The bytes must outlive the reader.
class ProtoReader {
public:
    explicit ProtoReader(std::string_view bytes);

    /// Reads a field's header and gives its number; 0 at the end of the message.
    int NextField();
    std::int32_t ReadInt32();
    float ReadFloat();
    std::string_view ReadBytes();
    void SkipField();

private:
    void ExpectWireType(int wireType) const;
    void Check(bool sound) const;

    std::string_view bytes;
    google::protobuf::io::CodedInputStream input;
    std::uint32_t tag = 0;
};
