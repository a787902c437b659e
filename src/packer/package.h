#pragma once

#include <string>
#include <string_view>

#include "packer/output.h"

namespace packer {

/// The authored part of "Engine.cfg", as a job leaves it for Assemble: a packaged engine::Value.
inline constexpr std::string_view kEngineSettingsFile = "engine.value";

/// Turns what the jobs made into the package's files: tables and bundles go into their two archives, and
/// "Engine.cfg" gets a version code for each that changes whenever its content does, and, behind its JSON object, the
/// manifest of every file that the install puts into the data folder.
Output::Files Assemble(Output::Files made, const std::string& version);

/// Makes `folder` hold exactly these files, touching only those that differ. Throws if it cannot, or if the folder
/// holds something that is not a package.
void WritePackage(const std::string& folder, const Output::Files& files);

/// For what can be made again: quick, and with no promise about a crash. Throws on failure.
void WriteIfChanged(const std::string& path, std::string_view bytes);

}  // namespace packer
