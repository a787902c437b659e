#pragma once

struct ProChallengeData;

/// What the level-entry dialog asks of the lottery wheel inside it.
class LevelLottery {
public:
    /// Shows what can be won at this level.
    virtual void SetExhibitionInfo(const ProChallengeData& level) = 0;
    /// Shows the prize already drawn for this level: 1 a weapon, 2 a buff.
    virtual void OnHaveBeenRewarded(int rewardId, int type) = 0;
    /// Tells the player at which level the wheel opens.
    virtual void PlayTipAni() = 0;
    virtual void PlayEnterAni(int level, int unlockLevel) = 0;
    /// Spins; the wheel lets the dialog play once it has stopped.
    virtual void PlayRandomAni() = 0;

protected:
    ~LevelLottery() = default;
};
