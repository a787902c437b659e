#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

/// The loudspeaker. It only follows what the sources decide and never reports back, so the game behaves the same
/// while it is closed, when every call here does nothing. Main thread only.
class AudioDevice {
public:
    /// One playing of a clip. Once that has ended the handle is harmless; 0 stands for none.
    using Voice = std::uint64_t;

    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    /// False, with a line in the log, when the machine has no sound output.
    static bool Open();
    static void Close();

    /// A clip that was already started in this step, at the same pitch and without a loop, is not started twice: the
    /// new voice takes over the first, whose handle is then harmless.
    static Voice Start(const std::shared_ptr<AudioClip>& clip, Settings settings);
    static void Adjust(Voice voice, Settings settings);
    static void Stop(Voice voice);
    /// Decodes a little more of each compressed clip that is playing. Call it once a step: starts of one clip between
    /// two calls are heard as one.
    static void Refill();

    static void SetVolume(float volume);
    static void SetPaused(bool paused);

private:
    static unsigned Upload(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace engine
