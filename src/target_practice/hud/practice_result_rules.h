#pragma once

#include "data/shared/result_bar.h"

using ResultBar::DecadePosition;

/// What decides whether a won level offers the parachute: a bonus of the level's three stars for a video.
struct ParachuteOffer {
    int level = 0;
    /// The result panel's bar has a key or a box at this level.
    bool rewardPosition = false;
    bool rewardedAdReady = false;
    /// The highest level passed.
    int maxLevel = 0;
    int shownToday = 0;
    /// Uniform in [1, 10.01].
    float draw = 0;
};

/// Never at a key or box, up to level 15, without a video or after six offers in a day; always at level 15 when it
/// is the highest passed; otherwise at levels ending in neither 6 nor 0, for a draw of at most 2.5.
bool OffersParachute(const ParachuteOffer& offer);
