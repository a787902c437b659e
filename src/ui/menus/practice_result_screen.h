#pragma once

#include <functional>

#include "engine/scene/component.h"

class GameView;
struct PlayerShootParam;

/// What the root component of each result panel of the target-practice menus also is.
class PracticeResultScreen {
public:
    /// `tryMore` plays the level again.
    virtual void ShowResult(engine::Ref<GameView> view, const PlayerShootParam& result,
                            std::function<void()> tryMore) = 0;

protected:
    ~PracticeResultScreen() = default;
};

/// What the root component of the weapon shop also is.
class ShopScreen {
public:
    engine::Ref<GameView> view;

protected:
    ~ShopScreen() = default;
};

/// What the root component of the panel of weapons earned by advertisements also is.
class AdRewardScreen {
public:
    /// -1 for no weapon in particular.
    virtual void OnShow(int weaponId) = 0;

protected:
    ~AdRewardScreen() = default;
};
