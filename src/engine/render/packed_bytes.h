#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

std::string Deflate(std::string_view bytes);
/// Fills `bytes` exactly; false if `deflated` is damaged or holds another amount.
[[nodiscard]] bool Inflate(std::string_view deflated, std::span<std::byte> bytes);
/// Fills `bytes` with the first of what `deflated` holds and stops there; false if there is not that much.
[[nodiscard]] bool InflateStart(std::string_view deflated, std::span<std::byte> bytes);

/// Inflates a piece at a time, so that the whole never needs to be in memory at once.
class Inflater {
public:
    /// `deflated` must outlive the inflater.
    explicit Inflater(std::string_view deflated);
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater();

    /// Fills `bytes` with what follows; false, and the bytes unspecified, if `deflated` is damaged or ends first.
    [[nodiscard]] bool Next(std::span<std::byte> bytes);

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};

/// Lays plain structures end to end, for the packaged forms of meshes, textures and sprites.
class BytePacker {
public:
    explicit BytePacker(std::string_view tag) : bytes(tag) {}

    template <class T>
    void Put(const T& item) {
        bytes.append(reinterpret_cast<const char*>(&item), sizeof item);
    }
    void PutList(const auto& list) {
        Put(static_cast<std::uint32_t>(list.size()));
        if (!list.empty()) bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]);
    }
    void PutDeflatedList(const auto& list) {
        Put(static_cast<std::uint32_t>(list.size()));
        PutList(Deflate({reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]}));
    }

    std::string bytes;
};

/// Reads what a BytePacker wrote. Throws a `ContentError` rather than read past the end.
class ByteUnpacker {
public:
    ByteUnpacker(std::string_view bytes, std::string_view tag) : rest(bytes) {
        if (Take(tag.size()) != tag) throw ContentError("the file is of another kind");
    }

    template <class T>
    T Get() {
        T item;
        std::memcpy(&item, Take(sizeof item).data(), sizeof item);
        return item;
    }
    template <class T>
    std::vector<T> GetList() {
        const std::string_view bytes = Take(Get<std::uint32_t>() * sizeof(T));
        std::vector<T> list(bytes.size() / sizeof(T));
        if (!list.empty()) std::memcpy(list.data(), bytes.data(), bytes.size());
        return list;
    }
    template <class T>
    std::vector<T> GetDeflatedList() {
        constexpr std::size_t kBestRatio = 1032;
        const std::size_t count = Get<std::uint32_t>();
        const std::string_view deflated = GetText();
        if (count * sizeof(T) > deflated.size() * kBestRatio) throw ContentError("the file is damaged");
        std::vector<T> list(count);
        if (!Inflate(deflated, std::as_writable_bytes(std::span(list)))) throw ContentError("the file is damaged");
        return list;
    }
    std::string_view GetText() { return Take(Get<std::uint32_t>()); }

private:
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw ContentError("the file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

}  // namespace engine
