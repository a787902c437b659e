#include "data/install/copy_on_install.h"

#include <array>
#include <vector>

#include "data/data_core.h"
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

constexpr UpdateLocal kEverything = UpdateLocal::update_cfg | UpdateLocal::update_assetbundle;

struct Archive {
    UpdateLocal bit;
    std::string_view name;
    std::string_view excludedFolder;
};

constexpr std::array kArchives{
    Archive{UpdateLocal::update_cfg, "ReadWritePath.zip", ""},
    Archive{UpdateLocal::update_assetbundle, "StreamingAssets.zip", "StreamingAssets"},
};

bool copyZip(std::string_view zipName) {
    return Files::Copy(fmt::format("{}/{}", DeviceInfo::StreamingPath(), zipName),
                       DeviceInfo::PersisitFullPath(zipName));
}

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
    CfgPath = DeviceInfo::PersisitFullPath(CfgTag);
    mCfgCode = dc.engCfg()->CfgVersionCode;
    mResCode = dc.engCfg()->ResVersionCode;

    UpdateLocal status = check();
    if (engine::Preferences::GetString("APP_VERSION") != engine::Application::Version()) {
        status = status | UpdateLocal::update_cfg;
    }
    if (status == UpdateLocal::none) {
        if (NoCopy) NoCopy();
        return;
    }

    if (overwriteCfg && overwriteCfg()) dc.abVer()->kindOfVersion = 1;
    if (CopyStart) CopyStart();
    worker->StartRoutine(Unzip(*this, status, *dc.abVer(), std::move(CopyFinished), std::move(CopyError)));
}

UpdateLocal CopyOnInstall::check() const {
    if (!Files::IsFolder(DeviceInfo::PersisitFullPath("ReadWritePath"))) return kEverything;

    const std::vector<std::string> codes = engine::Split(Files::Read(CfgPath).value_or(""), ';');
    if (codes.size() != 2) return kEverything;
    const std::optional<int> cfgCode = engine::ParseInt(codes[0]);
    const std::optional<int> resCode = engine::ParseInt(codes[1]);
    if (!cfgCode || !resCode) return kEverything;

    return (cfgCode == mCfgCode ? UpdateLocal::none : UpdateLocal::update_cfg) |
           (resCode == mResCode ? UpdateLocal::none : UpdateLocal::update_assetbundle);
}

void CopyOnInstall::DiscardTag() {
    Files::Remove(DeviceInfo::PersisitFullPath(CfgTag));
}

engine::Routine CopyOnInstall::Unzip(CopyOnInstall install, UpdateLocal status, QV::Data::ABVersion abv,
                                     Action CopyFinished, Action CopyError) {
    co_await engine::NextStep();

    const bool installed = InstallArchives(status, install.CfgPath) && abv.overWriteCfg() &&
                           Files::Write(install.CfgPath, fmt::format("{};{}", install.mCfgCode, install.mResCode));
    if (const Action& report = installed ? CopyFinished : CopyError) report();
}
