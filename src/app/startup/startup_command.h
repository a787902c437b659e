#pragma once

#include "framework/facade/facade.h"

namespace QV::Command {

/// Runs once the installed files are in place: loads the tables on the worker thread, which ends in "cred", and
/// begins to listen for pause and quit.
class StartupCommand : public MacroCommand {
private:
    void InitializeMacroCommand() override;
};

}  // namespace QV::Command
