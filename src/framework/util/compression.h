#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts carried as Base64 of their compressed UTF-8 bytes. Decoding throws for bad Base64, damaged data and more than
// 16 MB of text.
namespace QV::Util {

struct Base64 {
    static std::string Encode(std::string_view bytes);
    /// White space is skipped.
    static std::string Decode(std::string_view text);
};

struct GZip {
    static std::string Compress(std::string_view sBuffer);
    static std::string Decompress(std::string_view compbytes);
};

/// Raw deflate, without header and trailer.
struct Deflate {
    static std::string Decompress(std::string_view b64pressed);
};

struct DeflateEx : Deflate {
    /// Nothing when it fails.
    static std::optional<std::string> Compress(std::string_view sBuffer);
};

}  // namespace QV::Util
