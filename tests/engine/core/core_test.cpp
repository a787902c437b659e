/*
 * Checks the engine's basic tools: parallel work, rotations and affine maps, saturating addition,
 * random ranges and packed values. The tests share nothing and mostly run tables of inputs with
 * their expected results. Rotations and points are mostly compared by distance, to allow for
 * rounding.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/parallel.h"
#include "engine/core/random.h"
#include "engine/core/value.h"

namespace engine {
namespace {

// Calls `piece` from several threads at once, so the counters are atomic and the set of thread ids
// has a lock.
TEST(InParallel, DoesEachPieceOnceWhoeverAsksAndFromWithin) {
    constexpr std::size_t kPieces = 2000;
    std::vector<std::atomic<int>> done(kPieces);
    std::set<std::thread::id> threads;
    std::mutex threadsLock;
    const auto piece = [&](std::size_t i) {
        ++done[i];
        const std::lock_guard lock(threadsLock);
        threads.insert(std::this_thread::get_id());
    };
    // A count of zero must do nothing, and a count of one does piece 0 alone. That is why piece 0
    // ends at 4 and the others at 3: one full run here, one from `other` and one nested.
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, kPieces}) InParallel(count, piece);
    // Two callers at once, one of which hands out more work from within.
    std::jthread other([&] { InParallel(kPieces, piece); });
    // 20 outer pieces of 100 inner ones cover the same 2000 indices. Here a piece waits for more
    // parallel work, which must not deadlock.
    InParallel(kPieces / 100, [&](std::size_t i) { InParallel(100, [&](std::size_t j) { piece(i * 100 + j); }); });
    other.join();

    for (std::size_t i = 0; i < kPieces; ++i) ASSERT_EQ(done[i], i == 0 ? 4 : 3) << i;
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(threads.size(), 1u);
    }
}

// The last case fixes the order of the turns: pitch takes up to forward, then yaw takes forward to
// right. The other way round, up would end at forward.
TEST(Space, IsLeftHandedAndPositivePitchLooksDown) {
    const struct {
        Vec3 euler, from, to;
    } cases[] = {
        {{0, 90, 0}, kForward, kRight},
        {{90, 0, 0}, kForward, -kUp},
        {{0, 0, 90}, kRight, kUp},
        {{90, 90, 0}, kUp, kRight},
    };
    for (const auto& c : cases) EXPECT_LT(Distance(Quat::Euler(c.euler) * c.from, c.to), 1e-5f);
}

// Negative angles come back as their positive equals, -10 as 350. At a pitch of 90 yaw and roll
// turn about the same line, so the reading must settle on one split: all yaw, no roll.
TEST(Space, AnglesReadBackWithinOneTurn) {
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -90, 0}, {350, 270, 0}},
                                           {{0, 360, 0}, {0, 0, 0}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases) EXPECT_LT(Distance(Quat::Euler(given).EulerAngles(), read), 0.01f);
}

// Straight up and down are the hard cases, as the direction then lies along the usual up axis and
// gives no sideways axis.
TEST(Space, LookRotationTurnsForwardToAnyDirection) {
    for (const Vec3 direction : {kForward, -kForward, kUp, -kUp, Vec3{-3, 1, -2}, Vec3{1, -5, -0.1f}}) {
        EXPECT_LT(Distance(Quat::LookRotation(direction) * kForward, direction.Normalized()), 1e-5f);
    }
}

// A scale of zero has no inverse. The flat axis must give 0 instead of a division by zero, while
// the others are still halved from 4 to 2.
TEST(Space, MirroredMapsInvertAndFlatOnesStayFinite) {
    const Affine mirrored = Affine::From({1, 2, 3}, Quat::Euler(10, 50, 5), {-1, 2, 3});
    EXPECT_LT(Distance(mirrored.Inverse().Point(mirrored.Point({4, 5, 6})), {4, 5, 6}), 1e-4f);
    EXPECT_EQ(Affine::From(kZero, {}, {2, 0, 2}).Inverse().Point({4, 7, 4}), (Vec3{2, 0, 2}));
}

// The largest and smallest int add up to -1, which fits, so it must not be clamped.
TEST(SaturatingAdd, HoldsAtTheEndsOfAnIntRatherThanWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const struct {
        int value, more, sum;
    } cases[] = {{1, 2, 3}, {kMax, 1, kMax}, {kMax - 1, 1, kMax}, {kMin, -1, kMin}, {kMin, kMax, -1}, {-5, 3, -2}};
    for (const auto& each : cases) EXPECT_EQ(SaturatingAdd(each.value, each.more), each.sum) << each.value;
}

TEST(RandomSource, WholeRangesLeaveOutTheUpperBound) {
    RandomSource source(7);
    std::set<int> drawn;
    // The fixed seed makes the draws repeat, and 200 of them are plenty to meet all three values.
    // The upper bound 2 must not appear.
    for (int i = 0; i < 200; ++i) drawn.insert(source.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // An empty range gives its bound.
    EXPECT_EQ(source.Range(5, 5), 5);
}

// A scalar keeps its text as written, so "007" reads as the number 7 and still as "007" after
// packing. Its file and line travel with it, so errors in packed content can name their source.
// Each shorter piece of the bytes must throw, down to none at all.
TEST(Value, KeepsItsPlaceWhenPackedAndRefusesEveryTruncation) {
    Value number = Value::Scalar("007");
    number.SetSource(std::make_shared<const std::string>("a.yaml"), 12);
    Value map;
    map.Set("list", Value::List({number, "text", true}));
    const std::string bytes = SaveValue(map);

    const Value read = LoadValue(bytes)["list"].AsList().at(0);
    EXPECT_EQ(read.AsInt(), 7);
    EXPECT_EQ(read.AsText(), "007");
    EXPECT_EQ(read.Where(), "a.yaml:12");
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(LoadValue(bytes.substr(0, size)), ContentError);
}

}  // namespace
}  // namespace engine
