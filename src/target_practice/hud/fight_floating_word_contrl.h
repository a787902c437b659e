#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "target_practice/hud/floating_word_motion.h"

class ComboItem;
class CrownAccessInfo;
class ShootView;
class TargetObject;

namespace engine {
class Camera;
}
namespace kestrix::data {
class Currency;
}

/// The words that float over the field of a target-practice level, on the screen's canvas: the currency that a hit
/// earns in a timed level, the tip over the targets that one shotgun shot hit together, and the energy that such a
/// shot gives the crown challenge, which flies from over the targets into the score bar. A template sets the view and
/// the combo tip's and energy item's templates; the canvas's camera and size are taken when it starts.
class FightFloatingWordContrl : public engine::Component {
public:
    static void Describe(engine::Schema<FightFloatingWordContrl>& schema);

    void Start() override;

    /// A currency word over the target, from the currency word pool under the currency's type.
    void FloatingWords(const kestrix::data::Currency& currency, engine::Ref<TargetObject> target);
    /// A combo tip over `hitPos`: a free one when there is one, else a new one.
    void FloatingWordsWithCombo(engine::Vec3 hitPos);
    /// An energy item over `hitPos` that then flies to the crown widget of the view's score bar. Only a combo that
    /// fills a slot still empty sends one: above the widget's energy and at most the level's crown power. A score bar
    /// without the crown widget, or a timed level without a score bar, gets none.
    void FloatingEnergon(engine::Ref<ShootView> view, engine::Vec3 hitPos);

    /// A combo tip that has finished waits here for the next combo.
    void GiveBack(engine::Ref<ComboItem> item);
    std::size_t FreeComboTips() const { return comboItemList.size(); }

private:
    /// Keeps the energy item over its point for its clip, then hands it to the crown widget, which flies it home.
    engine::Routine HoldEnergon(engine::Ref<CrownAccessInfo> crown, engine::Ref<engine::Transform> item,
                                ScenePointOnCanvas over, float seconds);
    /// The canvas's own camera, or the scene's where the canvas has none.
    engine::Ref<engine::Camera> Camera() const;

    engine::Ref<ShootView> view;
    engine::Ref<engine::Object> combo, energon;
    engine::Ref<engine::Camera> uiCamera;
    float width = 1080, height = 1920;
    std::deque<engine::Ref<ComboItem>> comboItemList;
};
