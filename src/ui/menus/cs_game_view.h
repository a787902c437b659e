#pragma once

#include "engine/scene/component.h"

namespace QV::Data {
class PlayerProxy;
}

/// The menu root's view: it opens the first screen of the menus, and starts the next combat stage.
class CsGameView : public engine::Component {
public:
    void ShowMainPanel();
    void ShowMainMap();
    /// Opens the result panel, in a later step, with the result as it is now.
    void showWinOrlose(const QV::Data::PlayerProxy& pProxy);

    /// Does nothing while a start is under way.
    void OnLevelEnter();

    void OnCreate() override;
};
