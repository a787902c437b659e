/*
 * Packs text with zlib and carries the result as Base64, and does the reverse. `Pack` and `Unpack`
 * set up a stream for the gzip or the raw format and give it to `Pump`, which runs zlib's step
 * function block by block and then frees the stream. Failures travel as exceptions, which
 * `DeflateEx::Compress` turns into an empty optional.
 */
#include "framework/util/compression.h"

#include <openssl/evp.h>

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace QV::Util {
namespace {

// zlib tells the formats apart by the window size that it is given.
constexpr int kRawFormat = -MAX_WBITS;
// Adding 16 asks for the gzip wrapper, while a negative size means bare deflate data.
constexpr int kGzipFormat = MAX_WBITS + 16;

/// Packed data can swell a thousandfold.
constexpr std::size_t kLargestOutput = 16 << 20;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Runs an initialised stream to its end, and releases it.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush,
                 int (*end)(z_stream*)) {
    // Calls `end` on a return and on a throw alike, so the stream must be initialised before it
    // comes here.
    const std::unique_ptr<z_stream, decltype(end)> release(&stream, end);
    stream.next_in = Bytes(input);
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output, block(4096, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Bytes(block);
        stream.avail_out = static_cast<uInt>(block.size());
        status = step(&stream, flush);
        // Input that is cut short ends here too: once zlib can make no progress it returns
        // `Z_BUF_ERROR`, which is neither accepted code.
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("the compressed data is damaged");
        // The block is reused, so only its filled part counts: with 1000 bytes left free, 4096 -
        // 1000 = 3096 are appended.
        output.append(block, 0, block.size() - stream.avail_out);
        if (output.size() > kLargestOutput) throw std::runtime_error("the compressed data is too large");
    }
    return output;
}

std::string Pack(std::string_view text, int format) {
    constexpr int kDefaultMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, format, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("cannot start compressing");
    }
    return Base64::Encode(Pump(stream, text, deflate, Z_FINISH, deflateEnd));
}

std::string Unpack(std::string_view base64, int format) {
    const std::string packed = Base64::Decode(base64);
    z_stream stream{};
    if (inflateInit2(&stream, format) != Z_OK) throw std::runtime_error("cannot start decompressing");
    return Pump(stream, packed, inflate, Z_NO_FLUSH, inflateEnd);
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of three bytes becomes four characters, and OpenSSL adds a closing zero:
    // 4 bytes need 6 / 3 * 4 + 1 = 9. The resize to the returned 8 drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return std::string_view(" \t\r\n").find(digit) != std::string_view::npos; });
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());

    std::string bytes(digits.size() / 4 * 3, '\0');
    // `EVP_DecodeBlock` counts padding as decoded zero bytes: "TQ==" gives 3, and cutting the
    // padding of 2 below leaves the one real byte.
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=') ||
        EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw std::runtime_error("the text is not Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string GZip::Compress(std::string_view sBuffer) {
    return Pack(sBuffer, kGzipFormat);
}
std::string GZip::Decompress(std::string_view compbytes) {
    return Unpack(compbytes, kGzipFormat);
}
std::string Deflate::Decompress(std::string_view b64pressed) {
    return Unpack(b64pressed, kRawFormat);
}

std::optional<std::string> DeflateEx::Compress(std::string_view sBuffer) {
    try {
        return Pack(sBuffer, kRawFormat);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace QV::Util
