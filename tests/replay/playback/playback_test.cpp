/*
 * Feeds SimulateTouchInput records built in memory and checks which callbacks it makes in which
 * update. Record turns a table of rounds and presses into a ProMatch, Play registers and starts
 * it, and Run passes in times one frame apart. The callbacks write short strings into calls, each
 * led by the number of the update, so one list shows order and timing together.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "replay/playback/simulate_touch_input.h"
#include "replay/playback/touch_lines.h"
#include "support/game/game_test.h"

namespace QV::Record {
namespace {

using Protobuf::ProBtnEnum;
using Protobuf::ProMatch;
using Util::MoveEndStatus;

// A time written as n * kStep is the same product that Run passes to Update, so the two compare
// equal. A half step such as 6.5f falls between two updates and takes effect in the later one,
// here update 7.
constexpr float kStep = 1.0f / 60;

/// A record built by rounds: each touch is (begin time, end time, aim steps, on the interface).
struct Touch {
    float begin;
    float end;
    int steps = 0;
    bool ui = false;
    int extraV1 = 0;
};

std::shared_ptr<ProMatch> Record(const std::vector<std::vector<Touch>>& rounds,
                                 const std::vector<std::pair<float, ProBtnEnum>>& presses = {}) {
    auto match = std::make_shared<ProMatch>();
    match->rec.push_back(std::make_shared<Protobuf::ProMatchBegin>());
    int n = 0;
    for (const auto& round : rounds) {
        match->rec.push_back(std::make_shared<Protobuf::ProRoundBegin>());
        for (const Touch& t : round) {
            auto touch = std::make_shared<Protobuf::ProTouch>();
            // Touches are numbered from 1 through all the rounds and carry the number in x, so b4
            // in the log is the fourth touch even when the third made no call.
            touch->begin = {t.begin, {static_cast<float>(++n), 0}, t.ui};
            touch->end = {t.end, {static_cast<float>(n), 1}};
            // Entry i has x = i here and y = i in v2, so a logged i22 shows that both lists were
            // read at index 2.
            for (int i = 0; i < t.steps + t.extraV1; ++i) touch->move.v1.push_back({static_cast<float>(i), 0});
            for (int i = 0; i < t.steps; ++i) touch->move.v2.push_back({0, static_cast<float>(i)});
            match->rec.push_back(touch);
        }
    }
    for (const auto& [time, button] : presses) {
        auto press = std::make_shared<Protobuf::ProBtnRec>();
        press->t = time;
        press->b = button;
        match->brec.push_back(press);
    }
    return match;
}

struct Playback : support::GameTest {
    /// Registers the record, with InputEnd answering `answer`; the calls go into `calls`.
    void Play(std::shared_ptr<ProMatch> match, MoveEndStatus answer = MoveEndStatus::None) {
        playback->RegisterAim(
            std::move(match), [this](engine::Vec3 p) { Note(fmt::format("b{}", p.x)); },
            [this, answer](engine::Vec3 p) {
                Note(fmt::format("e{}", p.x));
                return answer;
            },
            [this](Protobuf::ProVec2 a, Protobuf::ProVec2 b) { Note(fmt::format("i{}{}", a.x, b.y)); });
        playback->StartSimulate(0);
    }

    void Note(const std::string& call) { calls.push_back(fmt::format("{}:{}", update, call)); }

    /// Runs updates at the times of the steps, from the given one on.
    void Run(int updates) {
        // The counter goes on from the last call: Run(20) and then Run(3) give updates 21 to 23.
        // The engine itself does not step here.
        for (int i = 0; i < updates; ++i) {
            ++update;
            playback->Update(static_cast<float>(update) * kStep);
        }
    }

    std::shared_ptr<SimulateTouchInput> playback = std::make_shared<SimulateTouchInput>();
    std::vector<std::string> calls;
    int update = 0;
};

using testing::ElementsAre;

TEST_F(Playback, TouchesBeginStepAndEndInOrderOneAimStepAnUpdate) {
    // Touch 3 is on the interface and makes no call. Touch 4 is due to end at 30.5 steps, but its
    // one aim step takes update 31, so the end comes in update 32.
    Play(Record({{{2 * kStep, 6.5f * kStep, 3}, {10 * kStep, 11.5f * kStep}},
                 {{20 * kStep, 21 * kStep, 0, true}, {30 * kStep, 30.5f * kStep, 1}}}));
    Run(40);
    EXPECT_THAT(calls,
                ElementsAre("2:b1", "3:i00", "4:i11", "5:i22", "7:e1", "10:b2", "12:e2", "30:b4", "31:i00", "32:e4"));
    EXPECT_TRUE(playback->Finished());
}

TEST_F(Playback, ALetGoShotHoldsTheTouchesUntilTheBattleHasPlayedItOut) {
    int presses = 0;
    // The first end answers Loosing, which holds back touch 2, due at update 5, while the press at
    // 4 still goes out. After RoundEndAnim(true) the late touch starts at once, still with one
    // call an update.
    Play(Record({{{kStep, 2.5f * kStep}, {5 * kStep, 6.5f * kStep}}}, {{4 * kStep, ProBtnEnum::BTN_HAND}}),
         MoveEndStatus::Loosing);
    playback->RegisterBtnCallBack(ProBtnEnum::BTN_HAND, [&] { ++presses; });
    Run(20);
    EXPECT_THAT(calls, ElementsAre("1:b1", "3:e1"));
    EXPECT_EQ(presses, 1);
    playback->RoundEndAnim(true);
    Run(3);
    EXPECT_THAT(calls, ElementsAre("1:b1", "3:e1", "21:b2", "22:e2"));
}

TEST_F(Playback, ACancelDropsTheTouchInPlayAndPressesOfOneTimeComeOnePerUpdate) {
    std::string pressed;
    // Update 4 gives an aim step as well as the cancel; after it touch 1 has neither steps nor an
    // end. The two pauses, both due at 5, go out in updates 5 and 6.
    Play(Record(
        {{{kStep, 100 * kStep, 50}, {10 * kStep, 10.5f * kStep}}},
        {{4 * kStep, ProBtnEnum::BTN_CANCEL}, {5 * kStep, ProBtnEnum::BTN_PAUSE}, {5 * kStep, ProBtnEnum::BTN_PAUSE}}));
    playback->RegisterBtnCallBack(ProBtnEnum::BTN_CANCEL, [&] { pressed += fmt::format("c{}", update); });
    playback->RegisterBtnCallBack(ProBtnEnum::BTN_PAUSE, [&] { pressed += fmt::format("p{}", update); });
    Run(12);
    EXPECT_THAT(calls, ElementsAre("1:b1", "2:i00", "3:i11", "4:i22", "10:b2", "11:e2"));
    EXPECT_EQ(pressed, "c4p5p6");
}

TEST_F(Playback, RoundsWithoutTouchesArePassedOverAndAimStepsNeedBothValues) {
    // v1 gets four entries and v2 one, so a single aim step is played.
    Play(Record({{}, {{kStep, 4.5f * kStep, 1, false, 3}}, {}}));
    EXPECT_EQ(playback->MaxRound(), 3);
    Run(10);
    EXPECT_THAT(calls, ElementsAre("1:b1", "2:i00", "5:e1"));
    EXPECT_TRUE(playback->Finished());

    const auto empty = std::make_shared<SimulateTouchInput>();
    empty->RegisterAim(Record({}), nullptr, nullptr, nullptr);
    empty->StartSimulate(0);
    empty->Update(1);
    EXPECT_EQ(empty->MaxRound(), 0);
    EXPECT_TRUE(empty->Finished());
}

TEST_F(Playback, TheEndWaitsForTheBattleToWindDownAndIsToldOnce) {
    int asked = 0;
    int finished = 0;
    bool woundDown = false;
    playback->doQuitWork = [&] {
        ++asked;
        return woundDown;
    };
    playback->onFinished = [&] { ++finished; };
    Play(Record({{{kStep, 1.5f * kStep}}}, {{3 * kStep, ProBtnEnum::BTN_CANCEL}}));
    // These updates take the playback past its last touch and press, yet onFinished must not come
    // while doQuitWork answers false.
    Run(5);
    StepSeconds(6.1f);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(finished, 0);
    woundDown = true;
    Step(2);
    Run(5);
    Step(400);
    EXPECT_EQ(finished, 1);
}

TEST_F(Playback, TracksAreDrawnAPointAnUpdateFromTheirTouchsBeginning) {
    const engine::Ref<engine::Object> eye = engine::Object::Create("Eye");
    eye->SetTag(std::string(engine::Camera::kMainTag));
    eye->AddComponent<engine::Camera>();
    auto match = Record({{{3 * kStep, 4 * kStep}}});
    auto track = std::make_shared<Protobuf::ProTMove>();
    track->t = 3 * kStep;
    track->m = {{100, 200}, {110, 210}, {120, 220}};
    match->trec = {track, std::make_shared<Protobuf::ProTMove>()};
    Play(match);
    // Play has already started the simulation; a second start must still leave one line camera and
    // one line.
    playback->StartSimulate(0);
    Step();
    EXPECT_EQ(engine::FindComponents<TouchLineCamera>().size(), 1u);
    EXPECT_EQ(engine::FindComponents<GLDrawLines>().size(), 1u);

    // The track is due at update 3, so updates 3 and 4 draw two points; update 5 adds the third
    // and update 6 finds none left.
    Run(4);
    EXPECT_EQ(playback->lineCamera->PointCount(), 2);
    Run(2);
    EXPECT_EQ(playback->lineCamera->PointCount(), 3);
    EXPECT_EQ(playback->line->Points().size(), 3u);

    playback->line->addPoint({0.005f, 0.005f, 0});
    EXPECT_EQ(playback->line->Points().size(), 3u);
    playback->lineCamera->addNewLine();
    playback->lineCamera->addPoint(engine::kZero);
    EXPECT_EQ(playback->lineCamera->PointCount(), 0);
}

}  // namespace
}  // namespace QV::Record
