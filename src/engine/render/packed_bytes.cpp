/*
 * Packs bytes with zlib and unpacks them whole, from the start only, or piece by piece through an
 * Inflater that keeps its place between calls. Each reader takes the wanted size from the span it
 * fills and fails when the data falls short of it.
 */
#include "engine/render/packed_bytes.h"

#include <zlib.h>

namespace engine {

std::string Deflate(std::string_view bytes) {
    constexpr int kLevel = 4;
    uLongf size = compressBound(bytes.size());
    std::string deflated(size, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), kLevel);
    // compressBound gave the most that could be needed; compress2 has since put the true length in
    // `size`, and the rest is cut off.
    deflated.resize(size);
    return deflated;
}

bool Inflate(std::string_view deflated, std::span<std::byte> bytes) {
    uLongf size = bytes.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                  reinterpret_cast<const Bytef*>(deflated.data()), deflated.size());
    // Data that holds too little still ends with Z_OK, so the size is compared too.
    return result == Z_OK && size == bytes.size();
}

bool InflateStart(std::string_view deflated, std::span<std::byte> bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    stream.avail_in = static_cast<uInt>(deflated.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    int result = Z_OK;
    while (stream.avail_out > 0 && result == Z_OK) result = inflate(&stream, Z_NO_FLUSH);
    inflateEnd(&stream);
    return stream.avail_out == 0;
}

struct Inflater::Stream {
    z_stream z{};
    bool good = false;
};

Inflater::Inflater(std::string_view deflated) : stream(std::make_unique<Stream>()) {
    stream->good = inflateInit(&stream->z) == Z_OK;
    stream->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    stream->z.avail_in = static_cast<uInt>(deflated.size());
}

Inflater::~Inflater() {
    inflateEnd(&stream->z);
}

bool Inflater::Next(std::span<std::byte> bytes) {
    z_stream& z = stream->z;
    z.next_out = reinterpret_cast<Bytef*>(bytes.data());
    z.avail_out = static_cast<uInt>(bytes.size());
    while (stream->good && z.avail_out > 0) {
        const int result = inflate(&z, Z_NO_FLUSH);
        // The end of the data is fine only if it also fills the span. With 10 bytes held, two
        // calls for 6 give true, then false, and `good` stays false from then on.
        stream->good = result == Z_OK || (result == Z_STREAM_END && z.avail_out == 0);
    }
    return stream->good;
}

}  // namespace engine
