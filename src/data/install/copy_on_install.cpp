/*
 * Brings the installed files up to date at startup, from two archives in the package.
 * ApplicationOn gathers the out-of-date bits from the tag's codes, the stored app version and the
 * digests of the installed files, in that order. If no bit is set it reports NoCopy; otherwise it
 * starts Unzip as a routine, which hands the work to InstallArchives. The old tag is removed
 * before the first file is unpacked and the new one is written at the very end, so an interruption
 * in between leaves no tag and check() then asks for both archives.
 */
#include "data/install/copy_on_install.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "data/data_core.h"
#include "data/install/install_manifest.h"
#include "data/install/un_zip_class.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/component.h"
#include "framework/device_info.h"

namespace {

namespace Files = engine::Files;
using engine::Log;

constexpr UpdateLocal kEverything = UpdateLocal::update_cfg | UpdateLocal::update_assetbundle;

struct Archive {
    UpdateLocal bit;
    std::string_view name;
    std::string_view excludedFolder;
};

// ArchiveOf refers to the table archive by index 0, so the order matters. Leaving out the folder
// "StreamingAssets" makes "StreamingAssets/BG/field.ab" land at "BG/field.ab", the form that the
// manifest uses for its names.
constexpr std::array kArchives{
    Archive{UpdateLocal::update_cfg, "ReadWritePath.zip", ""},
    Archive{UpdateLocal::update_assetbundle, "StreamingAssets.zip", "StreamingAssets"},
};

/// The archive that installs a file of that name.
UpdateLocal ArchiveOf(std::string_view name) {
    // What is not recognised as a table file counts as a bundle, so a bare "level1.ab" and
    // "StreamingAssets.zip" both map to update_assetbundle.
    return name == kArchives[0].name || name.starts_with("ReadWritePath/") ? UpdateLocal::update_cfg
                                                                           : UpdateLocal::update_assetbundle;
}

/// The file that a version variant's file is laid over: "ReadWritePath/v2/Bow.cfg" over "ReadWritePath/Config/Bow.cfg",
/// "BG/v2/field.ab" over "BG/field.ab". Nothing for a file of no variant.
std::optional<std::string> OverlaidBy(std::string_view name) {
    const std::vector<std::string> pieces = engine::Split(name, '/');
    if (pieces.size() < 2) return std::nullopt;
    const std::string& variant = pieces[pieces.size() - 2];
    // The folder right above the file must be "v" and a number: "v2" passes, a plain "v" is too
    // short.
    if (variant.size() < 2 || variant[0] != 'v' || !engine::ParseInt(variant.substr(1))) return std::nullopt;

    std::string folder;
    // Stops two pieces early, which drops the variant folder and the file name: "BG/v2/field.ab"
    // leaves "BG/".
    for (std::size_t i = 0; i + 2 < pieces.size(); ++i) folder += pieces[i] + '/';
    if (folder == "ReadWritePath/") return folder + "Config/" + pieces.back();
    if (pieces.back().ends_with(".ab")) return folder + pieces.back();
    return std::nullopt;
}

/// The archives, of those not yet in `status`, that installed a file which is now missing or differs from the
/// package's, by the manifest that the package's "Engine.cfg" carries. A package without one vouches for anything.
UpdateLocal Damaged(UpdateLocal status) {
    const std::optional<std::string> engineCfg =
        Files::Read(fmt::format("{}/ReadWritePath/Config/Engine.cfg", DeviceInfo::StreamingPath()), Files::kTableLimit);
    const auto entries = engineCfg ? InstallManifest::Take(*engineCfg) : std::nullopt;
    if (!entries) return UpdateLocal::none;

    // A variant's file may lie where the default one was installed.
    std::map<std::string, std::set<std::string>> sound;
    for (const InstallManifest::Entry& entry : *entries) {
        sound[entry.name].insert(entry.md5);
        // The default file's name then accepts both digests. With "BG/field.ab" and
        // "BG/v2/field.ab" in the manifest, either content at "BG/field.ab" passes, so a variant
        // laid over the default does not trigger a new install.
        if (const auto overlaid = OverlaidBy(entry.name)) sound[*overlaid].insert(entry.md5);
    }

    UpdateLocal damaged = UpdateLocal::none;
    std::vector<std::string> names;
    for (const InstallManifest::Entry& entry : *entries) {
        const UpdateLocal archive = ArchiveOf(entry.name);
        // One bad file is enough to reinstall a whole archive, so the rest of that archive is not
        // hashed. The warning below therefore names at most one file for each archive, the first
        // one found.
        if (entry.md5.empty() || UpdateLocalExtend::contain(status | damaged, archive)) continue;
        const std::string path = DeviceInfo::PersisitFullPath(entry.name);
        // OfFile gives an unreadable file an empty digest, which differs from a 32-digit one, so a
        // missing file is caught by the same comparison.
        if (path.empty() || !sound[entry.name].contains(InstallManifest::OfFile(entry.name, path).md5)) {
            damaged = damaged | archive;
            names.push_back(entry.name);
        }
    }
    if (!names.empty())
        Log::Warning("These installed files are damaged and are installed again: {}", fmt::join(names, ", "));
    return damaged;
}

// The copy keeps its name in the writable root. InstallArchives unpacks from there and leaves it
// in place, where a manifest entry for the archive itself can be checked.
bool copyZip(std::string_view zipName) {
    return Files::Copy(fmt::format("{}/{}", DeviceInfo::StreamingPath(), zipName),
                       DeviceInfo::PersisitFullPath(zipName));
}

// Works in two passes. All needed archives are copied before anything is unpacked, so a failed
// copy returns while the tag and the unpacked files are still as they were.
bool InstallArchives(UpdateLocal status, const std::string& tagPath) {
    std::vector<Archive> outdated;
    for (const Archive& archive : kArchives) {
        if (!UpdateLocalExtend::contain(status, archive.bit)) continue;
        if (!copyZip(archive.name)) return false;
        outdated.push_back(archive);
    }

    // From here on the installed files are a mixture, which an old tag must not vouch for.
    if (!Files::Remove(tagPath)) return false;
    for (const Archive& archive : outdated) {
        const std::string copy = DeviceInfo::PersisitFullPath(archive.name);
        if (!UnZipClass::UnZip(copy, DeviceInfo::PersistRootPath(), archive.excludedFolder)) return false;
    }
    return true;
}

}  // namespace

void CopyOnInstall::ApplicationOn(engine::Component* worker, QV::Data::DataCore& dc, Action CopyStart,
                                  Action CopyFinished, Action NoCopy, Action CopyError) {
    // The path and both codes must be set before check(), which compares the tag with them.
    CfgPath = DeviceInfo::PersisitFullPath(CfgTag);
    mCfgCode = dc.engCfg()->CfgVersionCode;
    mResCode = dc.engCfg()->ResVersionCode;

    UpdateLocal status = check();
    // A changed app version reinstalls the tables even if both codes in the tag still match.
    if (engine::Preferences::GetString("APP_VERSION") != engine::Application::Version()) {
        status = status | UpdateLocal::update_cfg;
    }
    // Runs last because it reads and hashes files: archives that are already due are passed in and
    // skipped.
    status = status | Damaged(status);
    if (status == UpdateLocal::none) {
        if (NoCopy) NoCopy();
        return;
    }

    // Must come before the routine is created, since Unzip takes its ABVersion by value and would
    // miss a later change.
    if (overwriteCfg && overwriteCfg()) dc.abVer()->kindOfVersion = 1;
    if (CopyStart) CopyStart();
    worker->StartRoutine(Unzip(*this, status, *dc.abVer(), std::move(CopyFinished), std::move(CopyError)));
}

// Without the folder, or with a tag that is not exactly two integers, both archives are due.
// Otherwise each code decides for its own archive: a tag of "12;40" against build codes 12 and 41
// gives update_assetbundle alone.
UpdateLocal CopyOnInstall::check() const {
    if (!Files::IsFolder(DeviceInfo::PersisitFullPath("ReadWritePath"))) return kEverything;

    const std::vector<std::string> codes = engine::Split(Files::Read(CfgPath, Files::kRecordLimit).value_or(""), ';');
    if (codes.size() != 2) return kEverything;
    const std::optional<int> cfgCode = engine::ParseInt(codes[0]);
    const std::optional<int> resCode = engine::ParseInt(codes[1]);
    if (!cfgCode || !resCode) return kEverything;

    return (cfgCode == mCfgCode ? UpdateLocal::none : UpdateLocal::update_cfg) |
           (resCode == mResCode ? UpdateLocal::none : UpdateLocal::update_assetbundle);
}

// Builds the path itself instead of using CfgPath, so it works without an earlier ApplicationOn.
void CopyOnInstall::DiscardTag() {
    Files::Remove(DeviceInfo::PersisitFullPath(CfgTag));
}

// The parameters are taken by value so that they live in the coroutine's frame after ApplicationOn
// has returned.
engine::Routine CopyOnInstall::Unzip(CopyOnInstall install, UpdateLocal status, QV::Data::ABVersion abv,
                                     Action CopyFinished, Action CopyError) {
    // Lets the caller's step end first. There is no other suspension, so the whole install then
    // runs within one step.
    co_await engine::NextStep();

    // The order of the operands matters: the tag is written only once the archives and
    // overWriteCfg have succeeded.
    const bool installed = InstallArchives(status, install.CfgPath) && abv.overWriteCfg() &&
                           Files::Write(install.CfgPath, fmt::format("{};{}", install.mCfgCode, install.mResCode));
    if (const Action& report = installed ? CopyFinished : CopyError) report();
}
