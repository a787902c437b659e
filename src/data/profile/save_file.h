#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

#include "data/profile/save_records.h"

namespace nudra {

/// The save file's contents in memory. On disk they are one JSON object by key, each record an object by field name
/// with enumerations as numbers.
class SaveFile {
public:
    /// Takes any bytes. A file that is damaged, wholly or in part, is set aside, and what could be read of it is kept.
    explicit SaveFile(std::string path);

    /// A failure is logged, and leaves the file as it was.
    bool Sync();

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
    /// The file is damaged and could not be set aside.
    bool locked = false;
    /// The last write in the background; its end waits for it.
    std::future<void> writing;
};

}  // namespace nudra
