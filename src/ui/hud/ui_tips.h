#pragma once

#include "data/ui_manager.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// The panel of short notices that lasts the whole run; `UIManager::uiTips` leads to it.
class UITips : public engine::Component, public ITipPanel {
public:
    enum class TipType { NoCoins, NoAds };

    static void Describe(engine::Schema<UITips>& schema);

    /// Dropped while a notice is showing.
    void PlayAnimation(TipType type);
    void ShowNoAds() override { PlayAnimation(TipType::NoAds); }

private:
    engine::Ref<engine::ClipPlayer> mAnimation;
    engine::Ref<engine::Text> tipWords;
};

/// Does nothing before the panel has been made.
void ShowNoAdsTip();
