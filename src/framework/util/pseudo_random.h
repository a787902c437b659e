#pragma once

#include <string>

#include "engine/core/random.h"

/// A generator of its own, seeded from the game's, with chances in thousandths. Not for secrets.
class PseudoRandom {
public:
    static constexpr int THOUSAND = 1000;

    static PseudoRandom& getInstance();

    /// True for `limitation` + 1 of a thousand draws.
    bool happen(int limitation) { return next(THOUSAND) <= limitation; }
    bool happen(float withInOne) {
        return withInOne > 0 && (withInOne >= 1 || happen(static_cast<int>(withInOne * THOUSAND)));
    }
    int next(int limitation) { return next(0, limitation); }
    /// In [min, max).
    int next(int min, int max) { return _random.Range(min, max); }
    /// Throws for a negative count.
    std::string generateRandom(int bytecount);

private:
    engine::RandomSource _random{engine::Random::Bits()};
};
