/*
 * Takes the campaign's own options out of the command line and hands the rest to Google Test.
 * `Main` has to store the seeds before `InitGoogleTest`, which is when `Seeds` is asked for them.
 */
#include "run_options.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <charconv>
#include <string_view>

namespace campaign {
namespace {

std::vector<int>& ChosenSeeds() {
    static std::vector<int> seeds;
    return seeds;
}

bool ParseSeed(std::string_view text, int& seed) {
    // `from_chars` stops at the first character that is no digit, so "12x" reads as 12 and only
    // the check of `end` refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc() && end == text.data() + text.size() && seed > 0;
}

}  // namespace

const std::vector<int>& Seeds() {
    static const std::vector<int> fallback{1, 2, 3};
    return ChosenSeeds().empty() ? fallback : ChosenSeeds();
}

int Main(int argc, char** argv, const char* withoutAds) {
    // Google Test makes the seeds' tests while it reads its own options, so these come out of the way first.
    bool noAds = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--no-ads") {
            noAds = true;
        } else if (argument == "--seed") {
            int seed = 0;
            if (i + 1 == argc || !ParseSeed(argv[i + 1], seed)) {
                fmt::print(stderr, "--seed needs a whole number above 0\n");
                return 2;
            }
            ChosenSeeds().push_back(seed);
            ++i;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argv[kept] = nullptr;
    testing::InitGoogleTest(&kept, argv);
    // Set after Google Test has read its own options, this replaces a filter given there.
    if (noAds) GTEST_FLAG_SET(filter, withoutAds);
    return RUN_ALL_TESTS();
}

}  // namespace campaign
