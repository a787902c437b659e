#pragma once

#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "data/profile/save_records.h"

namespace nudra {

/// The save file's contents in memory. On disk they are one JSON object by key, each record an object by field name
/// with enumerations as numbers. Beside the file lies the one before the last write, "<path>.previous".
class SaveFile {
public:
    /// Takes any bytes. A file that is damaged, wholly or in part, is set aside; the previous file is read in its
    /// place if that is whole, and else what could be read of the damaged one is kept.
    explicit SaveFile(std::string path);

    /// A failure is logged, and leaves the file as it was. In the background it is known later, through `Unsaved`.
    bool Sync();

    /// The last write that has ended failed: the disk lags behind memory until one succeeds.
    bool Unsaved() const { return unsaved; }
    /// Where the damaged file was kept, when neither it nor the previous one could be read whole; else empty.
    const std::string& Lost() const { return lost; }

    /// For the middle of a fight: while one lives, `Sync` leaves the disk to another thread. Writes still land in
    /// order.
    struct InBackground {
        InBackground();
        ~InBackground();
    };

    std::optional<PlayerConfig> player;
    std::optional<GlobalConfig> global;
    std::map<std::string, float> numbers;

private:
    /// False when anything had to be left out.
    bool Parse(const std::string& text);
    std::string Text() const;

    std::string path;
    std::string previous;
    std::string lost;
    /// The file is damaged and could not be set aside.
    bool locked = false;
    /// Before `writing`, which a write in the background that sets it outlives.
    std::atomic<bool> unsaved = false;
    /// The last write in the background; its end waits for it.
    std::future<void> writing;
};

}  // namespace nudra
