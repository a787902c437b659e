/*
 * Builds, encodes and reads back the list of installed files and their digests. On the writing
 * side, entries go through Make and Place, which encodes the manifest and sets it behind the JSON
 * object of "Engine.cfg". On the reading side, Take cuts off that trailer, decodes it and turns it
 * into entries again. Absent and unreadable manifests both come back as nothing, so a caller
 * cannot tell them apart.
 */
#include "data/install/install_manifest.h"

#include <cctype>

#include "data/proto_serializer.h"
#include "data/records/engine_cfg.h"
#include "engine/platform/files.h"
#include "framework/util/message_digest_algorithm.h"

namespace InstallManifest {

std::string Md5(std::string_view bytes) {
    std::string digest = MessageDigest_Algorithm::getMd5Hash(bytes);
    // Digests are compared as plain strings, so the case must be uniform. The cast to unsigned
    // char is needed because toupper is undefined for negative values other than EOF.
    for (char& digit : digest) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    return digest;
}

Entry OfFile(std::string name, const std::string& path) {
    const std::optional<std::string> bytes = engine::Files::Read(path);
    return {std::move(name), bytes ? Md5(*bytes) : ""};
}

ProManifestFamily Make(const std::vector<Entry>& entries) {
    ProManifestFamily manifest;
    manifest.newContainer(static_cast<int>(entries.size()));
    for (const Entry& entry : entries) {
        auto item = std::make_shared<ProAB_Item>();
        item->name = entry.name;
        item->md5 = entry.md5;
        manifest.addElement(item);
    }
    return manifest;
}

std::vector<Entry> Entries(const ProManifestFamily& manifest) {
    std::vector<Entry> entries;
    for (const auto& item : manifest.F) {
        // Null items are skipped, so the result can be shorter than the manifest's list.
        if (item) entries.push_back({item->name, item->md5});
    }
    return entries;
}

std::string Encode(const ProManifestFamily& manifest) {
    return QV::Data::ProtoSerializer::serializeProtoObject(manifest);
}

// A null result and a thrown exception both end as nothing, so callers need no handler of their
// own for bad bytes.
std::optional<ProManifestFamily> Decode(std::string_view bytes) {
    try {
        if (const auto manifest = QV::Data::ProtoSerializer::deserializeProtoObj<ProManifestFamily>(bytes)) {
            return *manifest;
        }
    } catch (const std::exception&) {
        // Damaged bytes.
    }
    return std::nullopt;
}

std::optional<std::string> Place(std::string_view engineCfg, const ProManifestFamily& manifest) {
    return QV::Data::EngineCfg::WithManifest(engineCfg, Encode(manifest));
}

std::optional<std::vector<Entry>> Take(std::string_view engineCfg) {
    const std::optional<std::string_view> trailer = QV::Data::EngineCfg::Trailer(engineCfg);
    // A file that ends at its object, or in a line break, carries no manifest.
    if (!trailer || trailer->find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    const std::optional<ProManifestFamily> manifest = Decode(*trailer);
    if (!manifest) return std::nullopt;
    return Entries(*manifest);
}

}  // namespace InstallManifest
