/*
 * Packs a value tree into bytes and back, depth first, with a parent ahead of its children.
 * `Write` and `Read` must go through the fields in exactly the same order, and both carry `file`
 * from one value to the next, so a name is written only where it changes. `Check` turns malformed
 * input into a `ContentError`.
 */
#include <cstdint>

#include "engine/core/text.h"
#include "engine/core/value.h"

namespace engine {

/// A value is its kind, its line, its file when that differs from the value before it, its key, and then
/// its text or its items. Counts and lengths are base-128 varints.
class ValueCodec {
public:
    static constexpr std::string_view kMagic = "MVV1";

    explicit ValueCodec(std::string_view input = {}) : in(input) {}

    void Write(const Value& value) {
        const bool newFile = value.file != file;
        // The kind and the new-file bit share one count: a map, kind 5, gives 10, or 11 when a
        // file name follows.
        WriteCount(static_cast<std::size_t>(value.kind) * 2 + newFile);
        WriteCount(static_cast<std::size_t>(value.line));
        // An empty name stands for no file, and `Read` turns it back into a null pointer.
        if (newFile) WriteText((file = value.file) ? *file : "");
        WriteText(value.key);
        if (!value.IsList() && !value.IsMap()) return WriteText(value.text);
        WriteCount(value.items.size());
        for (const Value& item : value.items) Write(item);
    }

    Value Read(int depth) {
        const std::size_t head = ReadCount();
        // The kind is checked before the cast to the enum, and the depth limit keeps nested input
        // from exhausting the stack.
        Check(depth < kMaxDepth && head / 2 <= static_cast<std::size_t>(Value::Kind::Map));
        Value value;
        value.kind = static_cast<Value::Kind>(head / 2);
        value.line = static_cast<int>(ReadCount());
        if (head % 2) {
            const std::string_view name = ReadText();
            file = name.empty() ? nullptr : std::make_shared<const std::string>(name);
        }
        value.file = file;
        value.key = ReadText();
        if (value.IsList() || value.IsMap()) {
            for (std::size_t left = ReadCount(); left > 0; --left) value.items.push_back(Read(depth + 1));
            return value;
        }
        value.text = ReadText();
        // The number isn't stored but comes from the text again; for a flag, "true" gives 1.
        value.number = value.IsNumber() ? ParseDouble(value.text).value_or(0) : value.text == "true";
        return value;
    }

    static void Check(bool sound) {
        if (!sound) throw ContentError("the data is damaged");
    }

    std::string out{kMagic};
    std::string_view in;

private:
    static constexpr int kMaxDepth = 200;

    void WriteCount(std::size_t count) {
        // Low seven bits first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
        for (; count >= 0x80; count >>= 7) out += static_cast<char>(count | 0x80);
        out += static_cast<char>(count);
    }

    void WriteText(std::string_view text) {
        WriteCount(text.size());
        out += text;
    }

    std::size_t ReadCount() {
        std::size_t count = 0;
        for (int shift = 0;; shift += 7) {
            // At most five bytes, so the shift stays bounded.
            Check(!in.empty() && shift < 35);
            const auto byte = static_cast<std::uint8_t>(in.front());
            in.remove_prefix(1);
            count |= static_cast<std::size_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return count;
        }
    }

    std::string_view ReadText() {
        const std::size_t length = ReadCount();
        // `substr` would quietly shorten a text that runs past the end.
        Check(length <= in.size());
        const std::string_view text = in.substr(0, length);
        in.remove_prefix(length);
        return text;
    }

    std::shared_ptr<const std::string> file;
};

std::string SaveValue(const Value& value) {
    ValueCodec codec;
    codec.Write(value);
    return std::move(codec.out);
}

Value LoadValue(std::string_view bytes) {
    ValueCodec::Check(bytes.starts_with(ValueCodec::kMagic));
    ValueCodec codec(bytes.substr(ValueCodec::kMagic.size()));
    Value value = codec.Read(0);
    // Bytes left over count as damage too.
    ValueCodec::Check(codec.in.empty());
    return value;
}

}  // namespace engine
