/*
 * Prepares a folder with OpenAL Soft settings that send the mixed sound to a WAV file, and reads
 * that file back as 16-bit samples.
 */
#include "support/recording.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace support {

Recording::Recording() {
    // The folder is made for its owner alone; a process of another user must get in too.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    folder.Write("mixer.conf",
                 "sample-type=int16\nchannels=stereo\ndither=false\n[wave]\nfile=" + folder / "heard.wav");
}

void Recording::UseInThisProcess() const {
    setenv("ALSOFT_CONF", Settings().c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

std::vector<std::int16_t> Recording::Samples() const {
    constexpr std::size_t kHeaderBytes = 68;
    const std::string file = folder.Read("heard.wav");
    if (file.size() <= kHeaderBytes) return {};
    // The division drops a byte that makes no whole sample: 73 bytes give 2.
    std::vector<std::int16_t> samples((file.size() - kHeaderBytes) / sizeof(std::int16_t));
    std::copy_n(&file[kHeaderBytes], samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));
    return samples;
}

}  // namespace support
