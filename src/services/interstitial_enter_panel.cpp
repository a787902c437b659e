/*
 * Switches a notice on and uses the length of an animation clip as the timer for ending it.
 */
#include "services/interstitial_enter_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

void InterstitialEnterPanel::Describe(engine::Schema<InterstitialEnterPanel>& schema) {
    schema.Field("mAnimation", &InterstitialEnterPanel::mAnimation)
        .Field("tipWords", &InterstitialEnterPanel::tipWords)
        .Field("node", &InterstitialEnterPanel::node);
}

void InterstitialEnterPanel::OnInterstitialEnter(std::function<void()> callBack) {
    tipWords->SetText("Viewing advertisement，you can skip it 5 seconds later");
    node->SetActive(true);
    CallLater(mAnimation->Length("InterstitialAdAni"), [this, callBack] {
        // The callback runs while the node is still active, so its work is done before the notice
        // disappears.
        if (callBack) callBack();
        node->SetActive(false);
    });
}
