#pragma once

#include <functional>
#include <optional>

#include "data/records/engine_cfg.h"

namespace engine {
class Component;
}

namespace QV::Data {

/// Reads the package's "Engine.cfg", as the first step of start-up.
class EngineCfgReader {
public:
    /// Receives nothing if the file is missing or damaged; that has been logged.
    using Finished = std::function<void(std::optional<EngineCfg>)>;

    static EngineCfgReader& instance();

    /// Calls back in a later step, from a routine of `worker`. Without a worker nothing happens.
    void ReadCfg(engine::Component* worker, Finished ReadFinished);
};

}  // namespace QV::Data
