#include "data/engine_cfg_reader.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/scene/component.h"

namespace QV::Data {
namespace {

engine::Routine ReadAsync(EngineCfgReader::Finished finished) {
    co_await engine::NextStep();

    const std::string srcPath = engine::Paths::Package() + "/ReadWritePath/Config/Engine.cfg";
    const auto file = engine::Files::Read(srcPath, engine::Files::kTableLimit);
    std::optional<EngineCfg> cfg;
    if (file) cfg = EngineCfg::Parse(*file);
    if (!cfg) {
        engine::Log::Error("ReadAsync request failed: the file {}. srcPath: {}", file ? "is damaged" : "cannot be read",
                           srcPath);
    }
    finished(std::move(cfg));
}

}  // namespace

EngineCfgReader& EngineCfgReader::instance() {
    static EngineCfgReader reader;
    return reader;
}

void EngineCfgReader::ReadCfg(engine::Component* worker, Finished ReadFinished) {
    if (worker) worker->StartRoutine(ReadAsync(std::move(ReadFinished)));
}

}  // namespace QV::Data
