#pragma once

#include <vector>

// The options that both campaign runs take before Google Test's own: `--seed N` plays seed N (given again, more
// seeds; 1, 2 and 3 unless told), and `--no-ads` plays only the runs without advertisements.
namespace campaign {

/// The seeds to play, in the order given.
const std::vector<int>& Seeds();

/// Reads the options, then runs the tests; `withoutAds` is the filter of the tests that `--no-ads` keeps.
int Main(int argc, char** argv, const char* withoutAds);

}  // namespace campaign
