#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One of the day's five videos on the daily-gold panel.
class DailyGoldItemCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<DailyGoldItemCtrl>& schema);

    /// `isCur` for the video that comes next, `isBefore` for one that has paid today.
    void InitData(int index, bool isCur, bool isBefore);

private:
    engine::Ref<engine::Text> goldNumber, indexNumber;
    engine::Ref<engine::Object> ok, curItemBg, curIndexBg;
    /// Optional: it is tinted in place of `indexNumber`.
    engine::Ref<engine::Image> signColor;
};
