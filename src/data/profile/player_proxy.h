#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/data_model.h"
#include "data/profile/battle_enums.h"
#include "framework/sound/mute_type.h"

namespace kestrix::data {
class Currency;
}

/// What a battle is started with.
struct PlayerParameter {
    int arm_id = 0;
    int bow_id = 0;
    int crosshair_id = 0;
    int arrow_id = 0;
    /// The combat stage or the practice level.
    int choosenFieldID = 0;
    /// Right until a battle is started with another: combat and the playback of a record always start so, and a
    /// practice level takes the hand of the last battle, so a match and its playback are held in the same hand.
    Hand hand = Hand::RightHand;
    GameMode mode = GameMode::Watch;
    GameType gameType = GameType::TargetPractice;
};

/// How a battle ended. It fills the fields of its game type and leaves the others 0.
struct PlayerShootParam {
    int score = 0;
    /// Shots used.
    int arrowed = 0;
    WinOrLose winLose = WinOrLose::Win;
    /// `None` once the result has been consumed.
    ShootPhase phase = ShootPhase::None;
    int GoldScore = 0;
    int SilverScore = 0;
    int CopperScore = 0;
    int residueBullets = 0;
    int combo = 0;
    std::vector<std::shared_ptr<const kestrix::data::Currency>> getCurrencies{};
    int killEnemeys = 0;
    int headShot = 0;
    int residueHp = 0;
    int currlevel = 0;
    /// The target that dropped the level's key.
    int targetId = 0;
    bool dropKey = false;
    int stageId = 0;
    /// The mark of the last reward of the practice result bar as it stood before this result's settlement paid; -1
    /// until then.
    int rewardMarkBefore = -1;
    /// The settlement has paid the key that the result bar grants.
    bool keyPaid = false;
};

struct MedalData {
    int ID = 0;
    /// A `ShootPhase`.
    std::int16_t Medal = 0;
};

namespace QV::Data {

/// Carries a battle's parameters from the menus to the battle, and its result back.
class PlayerProxy : public IModelNetwork {
public:
    /// The one in the game's `DataCore`.
    static PlayerProxy& Instance();

    void create(int arm, int bow, int crosshair, int arrow, int field, Hand hand, GameMode mode, GameType gameType) {
        _param = {arm, bow, crosshair, arrow, field, hand, mode, gameType};
    }
    const PlayerParameter& param() const { return _param; }
    Hand curHand() const { return _param.hand; }

    PlayerShootParam shootParam() const { return _sParam; }
    void SetShootParam(PlayerShootParam result) { _sParam = std::move(result); }
    /// Marks the result as consumed; the rest of it stays readable. A win beyond the highest stage or practice level
    /// passed is saved.
    void changeParam();
    /// Counts the practice level of these parameters as passed, when it lies beyond the highest one. Saves.
    void PassPracticeLevel();

    /// The highest combat stage passed; 0 for none.
    int maxLevelPractice() const;
    /// Does not save.
    void SetMaxLevelPractice(int stage);

    /// What the saved switches mute: all while the sound is off, else the kinds that the settings have muted.
    Sound::MuteType MuteType() const;
    /// Saves at once. Muting both kinds turns the sound off.
    void SetMuteType(Sound::MuteType mask);

    /// The highest practice level passed, by its place on the map: the profile's, which is 1 unless it keeps the
    /// practice weapons (see `Player::practiceMaxLevel`). Saves.
    int maxlevel() const;
    void SetMaxlevel(int level);
    // Target practice keeps no medals, and `asyncSave` never calls back.
    ShootPhase getMedal(int /*levelId*/) const { return ShootPhase::None; }
    void asyncSave(const std::function<void()>& /*done*/ = nullptr) {}

    /// The phase of the battle that has just ended, until the menus' music has read it.
    ShootPhase forBGPhase = ShootPhase::None;

private:
    PlayerParameter _param;
    PlayerShootParam _sParam;
};

}  // namespace QV::Data

using QV::Data::PlayerProxy;
