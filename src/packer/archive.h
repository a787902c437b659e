#pragma once

#include <string>
#include <string_view>

#include "packer/output.h"

namespace packer {

/// A zip archive of an entry for `folder` and then `files`. The same files always give the same bytes.
std::string Zip(std::string_view folder, const Output::Files& files);

}  // namespace packer
