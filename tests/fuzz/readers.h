#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One way in which bytes from outside get into the game. Both functions need a running engine whose data folder the
/// game has played in.
struct Reader {
    std::string_view name;
    /// Lets out no exception but for a fault.
    void (*read)(const std::string& bytes);
    /// Sound inputs, as the game or its packer writes them.
    std::vector<std::string> (*seeds)();
};

std::span<const Reader> Readers();

}  // namespace fuzz
