#pragma once

/// The scores of a monster's hit colliders.
enum HitScore { kBodyScore = 0, kHeadScore = 1, kCarriedBombScore = 2 };
