/*
 * Registers one job for each YAML document and writes its data in the form that the game loads.
 * PackDocuments only finds the sources; parsing and checking happen later, when the jobs run, so a
 * faulty document fails its own job.
 */
#include "packer/documents.h"

#include "packer/json.h"
#include "packer/package.h"
#include "packer/settings_rules.h"

namespace packer {
namespace {

struct DocumentKind {
    std::string_view folder;
    std::string_view extension;
};

constexpr DocumentKind kDocumentKinds[] = {
    {"animators", ".animator"}, {"clips", ".clip"},         {"materials", ".material"},
    {"scenes", ".scene"},       {"templates", ".template"},
};

// An empty document becomes an empty map, so that settings without entries are written as "{}" and
// not as "null".
engine::Value ReadMap(const Source& source) {
    const engine::Value document = source.ReadYaml();
    return document.AsMap().empty() ? engine::Value::Map() : document;
}

void PackEngineSettings(const Source& source, Output& out) {
    const engine::Value settings = ReadMap(source);
    // A setting that is new to the engine needs its name in this list too.
    settings.AllowOnly({"VersionCode", "PlatformID", "HttpTimeOut", "UserCenter", "Country", "ResourceURL",
                        "InvalidJson", "InvalidNetwork", "FrameRate", "SavePowerFR", "ABTest"});
    out.File(std::string(kEngineSettingsFile), engine::SaveValue(settings));
}

}  // namespace

void PackDocuments(Build& build) {
    for (const DocumentKind& kind : kDocumentKinds) {
        for (const Source& source : build.Find(kind.folder, ".yaml")) {
            // The source and the kind are captured by value, because the job runs after this
            // function has returned.
            build.Add(source, [source, kind](Output& out) {
                out.Resource(source.name, kind.extension, engine::SaveValue(source.ReadYaml()));
            });
        }
    }
    if (const std::optional<Source> source = build.FindFile("settings.yaml")) {
        build.Add(*source, [source](Output& out) {
            const engine::Value settings = ReadMap(*source);
            // Checked before anything is written, so settings that fail with an exception give no
            // file.
            CheckSettings(*source, settings);
            out.File("settings.json", ToJson(settings) + '\n');
        });
    }
    if (const std::optional<Source> source = build.FindFile("engine.yaml")) {
        build.Add(*source, [source](Output& out) { PackEngineSettings(*source, out); });
    }
}

}  // namespace packer
