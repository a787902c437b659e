#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// A notice that an interstitial is about to play.
class InterstitialEnterPanel : public engine::Component {
public:
    static void Describe(engine::Schema<InterstitialEnterPanel>& schema);

    /// Shows the notice for as long as its clip lasts, then calls back, if there is a callback, and hides it.
    void OnInterstitialEnter(std::function<void()> callBack);

private:
    engine::Ref<engine::ClipPlayer> mAnimation;
    engine::Ref<engine::Text> tipWords;
    engine::Ref<engine::Object> node;
};
