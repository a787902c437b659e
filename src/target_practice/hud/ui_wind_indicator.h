#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class MeshText;
class Text;
}  // namespace engine

/// The wind of a target-practice round: its strength with one decimal and an arrow along it. Each round's wind flies in
/// large and faint, settles in the middle, lets the arrow slide in along the wind, and shrinks into its corner. A wind
/// of next to nothing shows nothing.
class UIWind_Indicator : public engine::Component {
public:
    static void Describe(engine::Schema<UIWind_Indicator>& schema);

    /// The strength as shown: rounded to two decimals, at least 0.1, shown with one.
    static std::string getWindNum(engine::Vec3 windVec);
    /// The arrow's roll, in degrees, for a wind in the screen's plane.
    static float IndicatorDegrees(engine::Vec3 windVec);

    /// Once, before the first wind.
    void OnInit();
    void showWindUI(engine::Vec3 windVec);
    bool bIndicatorFinished() const { return finished; }

    void Validate() const override;

private:
    void reset();
    void setIndicator(engine::Vec3 windVec);
    void FadeIn();
    void fadeOut();
    void move2Up();
    engine::Routine localMoveWindIndicator(engine::Ref<engine::Image> img);

    engine::Ref<engine::MeshText> txt_WindNum;
    engine::Ref<engine::Image> img_Indicator;
    engine::Ref<engine::Transform> anchor, anchor2;
    float t_FadeIn = 0.3f;
    engine::Vec3 t_Scale{2, 2, 2};
    float t_Move = 0.7f;
    float t_fadeOut = 0.2f;

    engine::Quat qua_indi;
    engine::Vec3 pos_Indi, mPosOri;
    std::vector<engine::Ref<engine::Image>> ImgObjects;
    std::vector<engine::Ref<engine::Text>> TxtObjects;
    bool finished = true;
};
