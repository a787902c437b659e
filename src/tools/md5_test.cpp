#include "tools/md5_test.h"

#include <algorithm>

#include "data/proto_serializer.h"
#include "data/records/engine_cfg.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "framework/device_info.h"
#include "framework/util/file_utils.h"
#include "framework/util/message_digest_algorithm.h"
#include "tools/tool_files.h"

namespace QV::Test {
namespace {

const std::filesystem::path kEngineCfg = "ReadWritePath/Config/Engine.cfg";

std::vector<std::string> BundlesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    FileUtils::searchAllFiles(folder.string(), "*.ab", files);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

ProManifestFamily CollectBundles(const std::filesystem::path& folder, const Progress& progress) {
    const auto files = BundlesBelow(folder);
    ProManifestFamily manifest;
    manifest.newContainer(static_cast<int>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto item = std::make_shared<ProAB_Item>();
        item->name = std::filesystem::path(files[i]).filename().string();
        item->md5 = MessageDigest_Algorithm::getFileMd5Hash(files[i]);
        manifest.addElement(item);
        if (progress) progress(i + 1, files.size());
    }
    return manifest;
}

void generateAbMd5(const std::filesystem::path& folder, const Progress& progress) {
    const auto bytes = Data::ProtoSerializer::serializeProtoObject(CollectBundles(folder, progress));
    engine::Log::Info("len - {}", bytes.size());
    const auto file = folder / kEngineCfg;
    std::string text;
    if (std::filesystem::exists(file)) text = ReadWholeFile(file);
    const auto withManifest = Data::EngineCfg::WithManifest(text, bytes);
    WriteWholeFile(file, withManifest ? *withManifest : bytes);
}

BundleCheck CheckBundles(const std::filesystem::path& folder, const Progress& progress) {
    const auto text = ReadWholeFile(folder / kEngineCfg);
    if (!Data::EngineCfg::Parse(text)) throw ToolFileError(kEngineCfg.string() + " holds no engine configuration");
    const auto json = Data::EngineCfg::WithManifest(text, "");
    std::shared_ptr<ProManifestFamily> manifest;
    try {
        manifest = Data::ProtoSerializer::deserializeProtoObj<ProManifestFamily>(text.substr(json->size()));
    } catch (const std::exception& error) {
        throw ToolFileError(kEngineCfg.string() + " holds a damaged manifest: " + error.what());
    }
    const auto listed = CollectBundles(folder, progress);
    BundleCheck check;
    for (const auto& item : manifest->F) {
        const auto found =
            std::find_if(listed.F.begin(), listed.F.end(), [&](const auto& one) { return one->name == item->name; });
        if (found == listed.F.end()) {
            check.missing.push_back(item->name);
        } else if ((*found)->md5 != item->md5 || item->md5.empty()) {
            check.damaged.push_back(item->name);
        }
    }
    for (const auto& one : listed.F) {
        if (std::none_of(manifest->F.begin(), manifest->F.end(),
                         [&](const auto& item) { return item->name == one->name; })) {
            check.unlisted.push_back(one->name);
        }
    }
    return check;
}

}  // namespace QV::Test

void Md5Test::Describe(engine::Schema<Md5Test>&) {}

void Md5Test::Start() {
    QV::Test::generateAbMd5(DeviceInfo::PersistRootPath());
}
