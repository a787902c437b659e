#pragma once

#include "engine/scene/component.h"

class CsGameView;
struct PlayerShootParam;

/// What the root component of the level map and of the main panel also is. `view` is set before its start hook.
struct MenuScreen {
    engine::Ref<CsGameView> view;
};

/// Likewise for the result panel.
class ResultScreen {
public:
    virtual void showWinOrLose(const PlayerShootParam& result) = 0;

    engine::Ref<CsGameView> csView;

protected:
    ~ResultScreen() = default;
};

/// The menu root's view: it opens the first screen of the menus, and starts the next combat stage.
class CsGameView : public engine::Component {
public:
    void ShowMainPanel();
    void ShowMainMap();
    /// Opens the result panel in a later step.
    void showWinOrlose(const PlayerShootParam& result);

    /// Does nothing while a start is under way.
    void OnLevelEnter();

    void OnCreate() override;

private:
    void Open(std::string_view path);
};
