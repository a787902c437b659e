#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <string>

namespace nudra {

/// A lasting file of the player's that no damage or failed write loses. Beside it lies the one before the last write,
/// "<path>.previous". A damaged file is set aside and the previous one read in its place; a write that fails leaves
/// memory ahead of the disk until `Sync` or `Retry` succeeds.
class KeptFile {
public:
    /// Replaces its owner's contents by what the bytes hold, and says whether they were read whole. It is called
    /// again for the previous file, and then once more for the damaged one's bytes when that was not whole either.
    using Reader = std::function<bool(const std::string& bytes)>;
    /// The owner's contents as the file's bytes.
    using Writer = std::function<std::string()>;

    /// Reads the file, or else the previous one. The reader is not called at all on a first start, when there is
    /// neither.
    KeptFile(std::string path, const Reader& read, Writer write);
    /// Waits for a write in the background.
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    /// Writes the owner's contents. A failure is logged, and leaves the file as it was. In the background it is
    /// known later, through `Unsaved`.
    bool Sync();
    /// Writes again if the last write failed; true when the disk has caught up.
    bool Retry();

    /// The last write that has ended failed: the disk lags behind memory until one succeeds.
    bool Unsaved() const { return unsaved; }
    /// Where the damaged file was kept, when neither it nor the previous one could be read whole; else empty.
    const std::string& Lost() const { return lost; }
    const std::string& Path() const { return path; }
    /// What was read is not what the file holds, which its owner is to write back.
    bool ReadInPlace() const { return readInPlace; }

    /// For the middle of a fight: while one lives, `Sync` leaves the disk to another thread. Writes to one file
    /// still land in order.
    struct InBackground {
        InBackground();
        ~InBackground();
    };

private:
    std::string path;
    std::string previous;
    Writer write;
    std::string lost;
    bool readInPlace = false;
    /// The file is damaged and could not be set aside.
    bool locked = false;
    /// Before `writing`, which a write in the background that sets it outlives.
    std::atomic<bool> unsaved = false;
    /// The last write in the background; its end waits for it.
    std::future<void> writing;
};

}  // namespace nudra
