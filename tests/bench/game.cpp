/*
 * Drives the real game one step at a time, with costs taken around steps and draws but not around
 * waits for background work. The constructor of Game goes on until the configuration is read;
 * Enter then starts a stage and waits for its battle, and Fight or Rush plays it. Whether a battle
 * is running is asked of ShootMediator::Current() throughout, so Fight and Heal make sense only
 * after Enter. Every wait has a limit in steps, so a game that hangs ends in an exception.
 */
#include "bench/game.h"

#include <GLES3/gl3.h>

#include <map>

#include "app/start.h"
#include "app/startup/splash_mediator.h"
#include "combat/battle/practice_shoot_view.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "drive/bot.h"
#include "engine/core/background_work.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

namespace bench {
namespace {

constexpr int kStepsPerSecond = 60;
constexpr int kLongestWait = 30 * kStepsPerSecond;
constexpr int kLongestBattle = 900 * kStepsPerSecond;
constexpr int kLongestMonsterLife = 15 * kStepsPerSecond;
// Serves both as the damage that fells any monster here and as the health the player is given.
constexpr int kDeadly = 100'000'000;

// Spreads the weapon list evenly over the stages. With 10 weapons and 50 stages, stage 1 gets
// index 0, stage 26 gets 25 * 10 / 50 = 5 and stage 50 gets 9. A stage past the last can run off
// the list, and at() then throws.
int GunFor(int stage) {
    const auto ladder = Player::instance().GetWeaponList();
    return ladder.at((stage - 1) * ladder.size() / kestrix::DataService::Instance().stageDatas().size())->id();
}

/// `ages` counts steps by instance id.
void FellTheOld(const ShootMediator& battle, std::map<int, int>& ages, int longestLife) {
    const int wave = battle.CurPlayer->curRound;
    for (const auto& monster : battle.practiceView->targetMgr->GetRemainEnemyList(wave)) {
        // Monsters age only while activated. With a longest life of 30, one falls on the 31st step
        // counted.
        if (monster->IsActivated() && ++ages[monster->InstanceId()] > longestLife) {
            // Leaves the loop at once, so at most one monster falls in a step and the list is not
            // walked on after the kill.
            return monster->Killed(0, wave, kDeadly);
        }
    }
}

}  // namespace

Engine::Engine(bool draws, Size size) {
    engine::Runtime::Options options;
    options.platform.dataFolder = dataFolder.Path();
    options.platform.seed = 1;
    options.unixNow = 1'700'000'000;
    if (draws) options.window = {.width = size.width, .height = size.height, .offscreen = true};
    runtime.emplace(options);
}

Engine::~Engine() {
    // Runs before the members are destroyed, so work in the background has ended before the
    // runtime and then its data folder go.
    engine::BackgroundWork::AwaitAll();
}

Cost Engine::Step() {
    // Work that the step itself starts is waited for by the next call.
    engine::BackgroundWork::AwaitAll();
    return CostOf([&] { runtime->Step(); });
}

Cost Engine::Draw(engine::Smoothing smoothing) {
    return CostOf([&] {
        runtime->Draw(smoothing);
        glFinish();
    });
}

void Engine::FrameTook(double milliseconds) {
    runtime->FrameTook(static_cast<float>(milliseconds));
}

engine::WorldLook Engine::LastLook() const {
    return runtime->LastLook();
}

void Engine::Picture(const std::string& path, engine::Smoothing smoothing) {
    runtime->SaveScreenshot(path, smoothing);
}

void Engine::Picture(const std::string& path, engine::WorldLook look) {
    runtime->SaveScreenshot(path, look);
}

Game::Game(bool draws, Size size) : Engine(draws, size), draws(draws), longestMonsterLife(kLongestMonsterLife) {
    StartGame();
    StepUntil([] { return SplashMediator::configRead; });
    Player::instance().InItData();
}

// Tests the condition before each step, so one that already holds costs no step. After 1800 steps
// without success it throws.
void Game::StepUntil(const std::function<bool()>& condition) {
    for (int step = 0; !condition(); ++step) {
        if (step == kLongestWait) throw std::runtime_error("the game does not go on");
        Step();
        if (draws) Draw();
    }
}

void Game::Enter(int stage) {
    const bool practice = IsPracticeLevel(stage);
    if (!practice) Player::instance().SetWeaponInUse(GunFor(stage));
    StepUntil([&] {
        // The start is tried anew at each step until it succeeds. Seeding before every try makes
        // the stage begin alike, however many tries came before.
        engine::Random::Seed(stage);
        return practice ? LevelStart::TargetPractice(stage) : LevelStart::Combat(stage);
    });
    StepUntil([] { return ShootMediator::Current() != nullptr; });
}

bool Game::IsPracticeLevel(int stage) {
    return !kestrix::DataService::Instance().stageDatas().Find(stage);
}

void Game::Rush() {
    longestMonsterLife = kStepsPerSecond / 2;
    Fight([](const Moment&) { return true; });
    longestMonsterLife = kLongestMonsterLife;
}

void Game::Heal() {
    PlayerInfo& player = *ShootMediator::Current()->CurPlayer;
    // The maximum rises along with the health, so the two stay equal.
    player.curHp = player.MaxHp = kDeadly;
}

void Game::Fight(const std::function<bool(const Moment&)>& watch) {
    drive::Bot bot(1, false);
    // Lives as long as this fight, so no age is carried into the next one.
    std::map<int, int> ages;
    for (int step = 0; const ShootMediator* battle = ShootMediator::Current(); ++step) {
        if (step == kLongestBattle) throw std::runtime_error("a battle does not end");
        // A shooting ground has targets rather than monsters, and rules of its own for what the player may lose.
        const bool combat = static_cast<bool>(battle->practiceView);
        const bool fighting = combat &&
                              battle->practiceView->targetMgr->GetRemainEnemys(battle->CurPlayer->curRound) > 0 &&
                              !battle->MatchEnded();
        // Heals before the step, so that whatever the step takes away comes off full health.
        if (combat) Heal();
        if (fighting) FellTheOld(*battle, ages, longestMonsterLife);
        bot.Think();
        const Cost cost = Step();
        // The step may have ended the battle, so Current() is asked again, and a step that ended
        // it is not shown to `watch`.
        if (ShootMediator::Current() && !watch({step, cost, fighting})) return;
    }
    // Three more seconds, 180 steps, follow the end of a battle. They are not watched, and are
    // left out when `watch` stops the fight.
    for (int step = 0; step < 3 * kStepsPerSecond; ++step) Step();
}

}  // namespace bench
