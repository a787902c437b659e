#pragma once

#include <functional>
#include <vector>

/// What the older result panel asks of the 3D display that hands out a level's weapons or currency.
class UnlockDisplay {
public:
    virtual void BatchActive(const std::vector<int>& weaponIds) = 0;
    /// `paidToo` is saved with the payment, whenever the player takes it.
    virtual void RewardCurrency(int dollars, int diamonds, std::function<void()> paidToo) = 0;
    virtual void PopupAni() = 0;
    virtual void SetscrollView3DActive(bool active) = 0;

protected:
    ~UnlockDisplay() = default;
};

/// The strip's prize clips: the box of the later steps and the cover of the first ones, idle or opening.
enum class TreasureBoxAni { BoxIdle = 0, BoxOpen = 1, CoverIdle = 2, CoverOpen = 3 };

/// What it asks of a weapon-unlock progress strip.
class UnlockProgress {
public:
    /// Points the strip at the level; gives the last frame of its place.
    virtual int SetButtonInfo(int level) = 0;
    /// Gives the seconds of the clip.
    virtual float PlayAni(TreasureBoxAni clip) = 0;
    /// Plays that stretch of the strip's own clip.
    virtual void PlayFrames(int fromFrame, int toFrame, float speed) = 0;

protected:
    ~UnlockProgress() = default;
};

/// What it asks of the buy suggestion.
class PurchaseSuggestion {
public:
    virtual void ExhibitionPurchasable() = 0;

protected:
    ~PurchaseSuggestion() = default;
};
