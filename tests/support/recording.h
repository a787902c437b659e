#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace support {

/// What OpenAL's "wave" driver writes to a file in place of a loudspeaker, for a process of any user.
class Recording {
public:
    Recording();

    /// The file to name in ALSOFT_CONF.
    std::string Settings() const { return folder / "mixer.conf"; }
    /// Call it before the sound device is first opened.
    void UseInThisProcess() const;
    /// All so far; left and right alternate.
    std::vector<std::int16_t> Samples() const;

private:
    TempFolder folder;
};

}  // namespace support
