#pragma once

#include <optional>
#include <string>

namespace QV::Sound {

/// What sound needs of the data layer, which lies above the framework: the sound table and the saved switch.
class SoundData {
public:
    struct Row {
        std::string name;
        float vol = 1;
    };

    /// The game's tables and save file.
    static SoundData& OfGame();

    virtual ~SoundData() = default;

    virtual std::optional<Row> FindRow(int id) const = 0;
    /// The player model's mute mask, as a number.
    virtual int MuteMask() const = 0;
    virtual bool IsSoundOn() const = 0;
    /// Saves at once.
    virtual void SetSoundOn(bool on) = 0;
};

}  // namespace QV::Sound
