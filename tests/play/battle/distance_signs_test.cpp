#include <fmt/format.h>
#include <gmock/gmock.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "support/game/driver.h"
#include "support/temp_folder.h"

namespace {

using support::Json;

constexpr std::string_view kSignPrefix = "cmsDistanceSign@";

// A sign as its model builds it (content/models/Practice/targets.py), in metres from its foot: a plank, and on it a
// digit every 0.52 m, each of seven bars.
constexpr float kPlankBottom = 1.55f;
constexpr float kPlankHeight = 0.9f;
constexpr float kPlankHalfWidth = 0.8f;
constexpr float kBevel = 0.03f;
constexpr float kFrameWidth = 0.08f;
constexpr float kDigitSpacing = 0.52f;
/// Where a bar, 0.12 m wide, is 3.6 pixels wide or more: the signs of 30 and 50 m on the full-sized screen.
constexpr float kLeastPixelsPerMetreRead = 30;

struct Bar {
    char name;
    float x, y;
};
constexpr std::array<Bar, 7> kBars{{{'a', 0, 2.28f},
                                    {'b', 0.15f, 2.14f},
                                    {'c', 0.15f, 1.86f},
                                    {'d', 0, 1.72f},
                                    {'e', -0.15f, 1.86f},
                                    {'f', -0.15f, 2.14f},
                                    {'g', 0, 2.0f}}};

char DigitOf(const std::string& bars) {
    static const std::map<std::string, char> digits{
        {"abcdef", '0'}, {"bc", '1'},     {"abdeg", '2'}, {"abcdg", '3'},   {"bcfg", '4'},
        {"acdfg", '5'},  {"acdefg", '6'}, {"abc", '7'},   {"abcdefg", '8'}, {"abcdfg", '9'},
    };
    const auto found = digits.find(bars);
    return found == digits.end() ? '?' : found->second;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    int Darkness(int x, int y) const { return 255 - *std::min_element(At(x, y), At(x, y) + 3); }
    /// The plank is cream, or pale grey where its level does not mark it; its frame, its post and its bars are darker.
    bool Pale(int x, int y) const { return Has(x, y) && Darkness(x, y) < 100; }
};

Picture Load(const std::string& path) {
    Picture picture;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgb(
        stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3), stbi_image_free);
    if (rgb) picture.rgb.assign(rgb.get(), rgb.get() + std::size_t{3} * picture.width * picture.height);
    return picture;
}

/// Where a sign's plank lies in a picture, found up the post from the sign's foot.
struct Sign {
    std::string distance;
    int footX = 0, footY = 0;
    int plankTop = 0, plankBottom = 0;
    /// Where the pale run up the post ends.
    int faceTop = 0;
    float pixelsPerMetre = 0;

    bool Found() const { return pixelsPerMetre > 0; }
    /// A point of the sign's face, in metres from its foot.
    std::pair<int, int> Pixel(float x, float y) const {
        return {footX + static_cast<int>(std::lround(x * pixelsPerMetre)),
                plankBottom - static_cast<int>(std::lround((y - kPlankBottom) * pixelsPerMetre))};
    }
};

Sign LocateAt(const Picture& picture, std::string distance, int footX, int footY) {
    Sign sign{std::move(distance), footX, footY};
    // Up the post, which stands in the gap between the digits, to the pale run of the plank's face, whose bevels are
    // darker. Where the world is drawn smaller the gap blurs, and the height above the foot gives the scale.
    int y = sign.footY;
    while (y > 0 && !picture.Pale(sign.footX, y)) --y;
    const int bottom = y;
    while (y > 0 && picture.Pale(sign.footX, y)) --y;
    const float fromTheFoot = static_cast<float>(sign.footY - bottom) / kPlankBottom;
    const float fromTheFace = static_cast<float>(bottom - y) / (kPlankHeight - 2 * kBevel);
    if (y <= 0 || fromTheFoot < 8 || fromTheFace < fromTheFoot / 2) return sign;
    sign.pixelsPerMetre = fromTheFace < fromTheFoot * 0.9f ? fromTheFoot : fromTheFace;
    sign.faceTop = y + 1;
    sign.plankBottom = bottom + static_cast<int>(std::lround(kBevel * sign.pixelsPerMetre));
    sign.plankTop = sign.plankBottom - static_cast<int>(std::lround(kPlankHeight * sign.pixelsPerMetre));
    return sign;
}

/// The gap between the digits is narrow on the phone-sized screen: the post's column, or the one beside it.
Sign Locate(const Picture& picture, const std::string& distance, float footX, float footY) {
    const int x = static_cast<int>(std::lround(footX));
    const int y = static_cast<int>(std::lround(footY));
    Sign best = LocateAt(picture, distance, x, y);
    for (const int beside : {x - 1, x + 1}) {
        const Sign other = LocateAt(picture, distance, beside, y);
        if (!best.Found() || (other.Found() && other.faceTop < best.faceTop)) best = other;
    }
    return best;
}

/// The digits that a sign shows: a bar counts where a pixel at its middle is dark. "?" for a digit that is none.
std::string Read(const Picture& picture, const Sign& sign) {
    if (!sign.Found()) return "(no sign)";
    const int reach = static_cast<int>(std::lround(sign.pixelsPerMetre * 0.03f));
    std::string digits;
    const std::size_t count = sign.distance.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float middle = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kDigitSpacing;
        std::string bars;
        for (const Bar& bar : kBars) {
            const auto [x, y] = sign.Pixel(middle + bar.x, bar.y);
            int darkest = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (picture.Has(x + dx, y + dy)) darkest = std::max(darkest, picture.Darkness(x + dx, y + dy));
                }
            }
            if (darkest >= 110) bars += bar.name;
        }
        digits += DigitOf(bars);
    }
    return digits;
}

/// Whether the frame round the plank is red, as on a sign that the level marks, rather than grey: just above the face.
bool Red(const Picture& picture, const Sign& sign) {
    const int reach = static_cast<int>(std::ceil(sign.pixelsPerMetre * 0.15f));
    for (int y = sign.faceTop - 1; y >= sign.faceTop - reach; --y) {
        if (!picture.Has(sign.footX, y)) return false;
        const std::uint8_t* pixel = picture.At(sign.footX, y);
        if (pixel[0] > pixel[2] + 60 && pixel[0] > pixel[1] + 40) return true;
    }
    return false;
}

/// A view of the shooting ground at the start of a level, twice, a moment apart, so that a leaf that drifts past a sign
/// in one picture has gone in the other; and each of its signs, left to right.
struct View {
    std::array<Picture, 2> pictures;
    std::vector<Sign> signs;

    /// The digits of the sign, as the picture that reads them best shows them.
    std::string Digits(const Sign& sign) const {
        const std::string first = Read(pictures[0], sign);
        return first == sign.distance ? first : Read(pictures[1], sign);
    }
    bool Red(const Sign& sign) const { return ::Red(pictures[0], sign) && ::Red(pictures[1], sign); }
};

/// The share of the plank's pixels that differ by more than a faint shade between two views, in every pair of their
/// pictures.
float ShareChanged(const View& before, const View& after, const Sign& sign) {
    int changed = 0, all = 0;
    const int halfWidth = static_cast<int>(sign.pixelsPerMetre * kPlankHalfWidth);
    for (int y = sign.plankTop; y <= sign.plankBottom; ++y) {
        for (int x = sign.footX - halfWidth; x <= sign.footX + halfWidth; ++x) {
            if (!before.pictures[0].Has(x, y)) continue;
            ++all;
            int least = 255;
            for (const Picture& one : before.pictures) {
                for (const Picture& other : after.pictures) {
                    int most = 0;
                    for (int channel = 0; channel < 3; ++channel) {
                        most = std::max(most, std::abs(one.At(x, y)[channel] - other.At(x, y)[channel]));
                    }
                    least = std::min(least, most);
                }
            }
            changed += least > 40 ? 1 : 0;
        }
    }
    return all == 0 ? 1 : static_cast<float>(changed) / static_cast<float>(all);
}

/// How the game is played: the window's size, the player's language and the A/B features, if not the group's.
struct Setting {
    std::string window = "1080x1920";
    std::string locale = "en_US.UTF-8";
    std::string features = {};
};

/// The distance signs of the shooting grounds as a player reads them: on a level's first play, after a retry, and after
/// another level whose field marks other signs.
class DistanceSigns : public testing::Test {
protected:
    static support::Driver Launch(int level, const Setting& setting = {}) {
        std::vector<std::string> arguments{"--practice-level", std::to_string(level), "--shots", "--window",
                                           setting.window};
        if (!setting.features.empty()) arguments.insert(arguments.end(), {"--features", setting.features});
        return support::Driver({.locale = setting.locale, .moreArguments = arguments});
    }

    static bool OnTheShootingGround(support::Driver& game) {
        return game.Do("ui").dump().find("ShootRootPanel/Pause") != std::string::npos;
    }

    /// Waits for the ground, closes the cue of a new obstacle if one shows, and takes the view once it is still.
    View ViewAtTheStart(support::Driver& game, const std::string& name) {
        for (int second = 0; second < 30 && !OnTheShootingGround(game); ++second) game.Step(60);
        EXPECT_TRUE(OnTheShootingGround(game)) << name;
        game.Step(120);
        if (game.CanPress("ObstacleCue/Panel/Content/GotIt")) {
            game.Do("tap ObstacleCue/Panel/Content/GotIt");
            game.Step(120);
        }
        return Take(game, name);
    }

    View Take(support::Driver& game, const std::string& name) {
        View view;
        for (std::size_t i = 0; i < view.pictures.size(); ++i) {
            if (i > 0) game.Step(45);
            const std::string path = folder / fmt::format("{}-{}.png", name, i);
            game.Do("shot " + path);
            view.pictures[i] = Load(path);
            if (view.pictures[i].rgb.empty() || view.pictures[i].width != view.pictures[0].width) {
                ADD_FAILURE() << "no picture of " << name;
                return {};
            }
        }
        const Picture& picture = view.pictures[0];
        const float scale = static_cast<float>(picture.width) / 1080;
        for (const Json& target : game.Find("TargetData")) {
            const std::string path = target["path"];
            const std::size_t at = path.find(kSignPrefix);
            if (at == std::string::npos || target["x"].is_null()) continue;
            const float x = target["x"].get<float>() * scale;
            const float y = static_cast<float>(picture.height) - target["y"].get<float>() * scale;
            Sign sign = Locate(picture, path.substr(at + kSignPrefix.size()), x, y);
            if (!sign.Found()) sign = Locate(view.pictures[1], sign.distance, x, y);
            view.signs.push_back(sign);
        }
        std::ranges::sort(view.signs, {}, &Sign::footX);
        return view;
    }

    /// Shoots into the sky until the shots are gone, turns down the video for more, and waits for the defeat.
    static void Lose(support::Driver& game) {
        support::ShootIntoTheSky(game);
        ASSERT_TRUE(game.CanPress("Resurrection/Panel/Close"));
        game.Do("tap Resurrection/Panel/Close");
        for (int second = 0; second < 20 && !game.CanPress("Lost/Buttons/Retry"); ++second) game.Step(60);
        ASSERT_TRUE(game.CanPress("Lost/Buttons/Retry"));
    }

    /// Each sign in sight shows its own distance, with a red frame where the level marks it, and a grey one elsewhere.
    /// A sign whose bars are narrower than two pixels is only compared with the first play.
    static void ExpectReadable(const View& view, const std::vector<std::string>& inSight,
                               const std::vector<std::string>& marked, const std::string& name, float worldScale = 1) {
        int found = 0;
        for (const Sign& sign : view.signs) {
            if (std::ranges::find(inSight, sign.distance) == inSight.end()) continue;
            SCOPED_TRACE(fmt::format("{}: the sign of {} at x {}", name, sign.distance, sign.footX));
            found += sign.Found() ? 1 : 0;
            if (sign.pixelsPerMetre >= kLeastPixelsPerMetreRead) {
                EXPECT_EQ(view.Digits(sign), sign.distance);
            }
            // A frame narrower than a pixel of the world blurs into the plank.
            if (kFrameWidth * sign.pixelsPerMetre * worldScale >= 1) {
                EXPECT_EQ(view.Red(sign), std::ranges::find(marked, sign.distance) != marked.end());
            }
        }
        EXPECT_EQ(found, 2 * inSight.size()) << name << ": a sign on each side for each distance";
    }

    /// The same signs, drawn the same, as in the view before.
    static void ExpectAsBefore(const View& before, const View& after, const std::string& name) {
        ASSERT_EQ(after.signs.size(), before.signs.size()) << name;
        for (std::size_t i = 0; i < before.signs.size(); ++i) {
            const Sign& sign = before.signs[i];
            SCOPED_TRACE(fmt::format("{}: the sign of {} at x {}", name, sign.distance, sign.footX));
            EXPECT_EQ(after.signs[i].distance, sign.distance);
            EXPECT_EQ(after.signs[i].plankTop, sign.plankTop);
            EXPECT_LT(ShareChanged(before, after, sign), 0.005f);
        }
    }

    support::TempFolder folder;
};

TEST_F(DistanceSigns, ShowTheirDistancesAsOnTheFirstPlayAfterARetry) {
    const Setting settings[] = {
        {},
        {.window = "540x960"},
        {.locale = "ar_EG.UTF-8", .features = "5,10,19,22"},
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(fmt::format("{}, {}, features {}", setting.window, setting.locale, setting.features));
        support::Driver game = Launch(101, setting);
        const View first = ViewAtTheStart(game, "first");
        ExpectReadable(first, {"30", "50"}, {"30", "50"}, "the first play");
        for (const char* retry : {"the retry", "the second retry"}) {
            Lose(game);
            game.Do("tap Lost/Buttons/Retry");
            const View again = ViewAtTheStart(game, retry);
            ExpectReadable(again, {"30", "50"}, {"30", "50"}, retry);
            ExpectAsBefore(first, again, retry);
        }
        EXPECT_EQ(game.Step()["errors"], 0);
    }
}

// A slow machine draws the world smaller and stretches it up (docs/smoothing.md), as it may for a while after the slow
// frames of a retry's loading: the bars of a far sign must not fall between the smaller world's pixels.
TEST_F(DistanceSigns, ShowTheirDistancesWhereTheWorldIsDrawnSmaller) {
    for (const char* window : {"540x960", "1080x1920"}) {
        support::Driver game = Launch(101, {.window = window});
        ViewAtTheStart(game, "full");
        for (const auto& [scale, edges] : {std::pair{0.75f, "smoothed"}, {0.5f, "smoothed"}, {0.5f, "unsmoothed"}}) {
            const std::string name = fmt::format("{} at {} {}", window, scale, edges);
            game.Do(fmt::format("look {} {}", scale, edges));
            ExpectReadable(Take(game, name), {"30", "50"}, {"30", "50"}, name, scale);
        }
        EXPECT_EQ(game.Step()["errors"], 0);
    }
}

// Level 10's field marks 50 and 70: its 30 stands grey, and its 70 behind the gate. Level 1, played after it from the
// map and then again, shows its own signs as in a game that began with it.
TEST_F(DistanceSigns, ShowTheirOwnLevelsDistancesAfterALevelWithOtherSigns) {
    View fresh;
    {
        support::Driver game = Launch(101);
        fresh = ViewAtTheStart(game, "fresh");
        EXPECT_EQ(game.Step()["errors"], 0);
    }

    support::Driver game = Launch(110);
    const View other = ViewAtTheStart(game, "other");
    ExpectReadable(other, {"30", "50"}, {"50", "70"}, "level 10");
    EXPECT_EQ(other.signs.size(), 6);
    Lose(game);
    game.Do("tap Lost/Buttons/Home");
    game.Step(300);
    game.Do("tap Level101/Level");
    for (int second = 0; second < 10 && !game.CanPress("LeveLEnterInfo/Panel/Play"); ++second) game.Step(60);
    ASSERT_TRUE(game.CanPress("LeveLEnterInfo/Panel/Play"));
    game.Do("tap LeveLEnterInfo/Panel/Play");
    const View after = ViewAtTheStart(game, "after");
    ExpectReadable(after, {"30", "50"}, {"30", "50"}, "level 1 after level 10");
    ExpectAsBefore(fresh, after, "level 1 after level 10");

    Lose(game);
    game.Do("tap Lost/Buttons/Retry");
    const View again = ViewAtTheStart(game, "again");
    ExpectReadable(again, {"30", "50"}, {"30", "50"}, "level 1 retried after level 10");
    ExpectAsBefore(fresh, again, "level 1 retried after level 10");
    EXPECT_EQ(game.Step()["errors"], 0);
}

}  // namespace
