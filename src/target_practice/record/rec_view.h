#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/pro_challenge_data_ex.h"
#include "engine/scene/component.h"

class ChallengeView;
class PageView;

namespace engine {
class Button;
}

namespace QV::Record {
struct RecSimpleInfo;
}

/// The record screen's root: the records of the "Rec" folder as level cards, in pages. The scene's `Rec` hands it
/// the page list and its view; a note stands in for the list while it is empty: that there is no record, or that
/// the records could not be read.
class RecView : public engine::Component {
public:
    static void Describe(engine::Schema<RecView>& schema);

    using Worker = std::function<void(const ProChallengeData&)>;

    /// Gives the page list its card handler, unless it has one already.
    void setWorker(Worker handler);
    /// One card a record, in order; a record of a level that the tables do not know is left out with a warning.
    /// When none is shown, a note says whether there is none or `unreadable` ones could not be read.
    void loadView(const std::vector<QV::Record::RecSimpleInfo>& list, int unreadable = 0);

    void Start() override;

    engine::Ref<PageView> pView;
    engine::Ref<ChallengeView> cView;

private:
    /// Back to the menus.
    void OnBack();

    engine::Ref<engine::Object> emptyNote;
    engine::Ref<engine::Object> unreadableNote;
    engine::Ref<engine::Button> back;
    std::vector<ProChallengeDataEx> shown;
};

/// The "Rec" scene's own component: it loads the screen's root and tells its mediator with "wready".
class Rec : public engine::Component {
public:
    static void Describe(engine::Schema<Rec>& schema);

    void OnCreate() override;

private:
    engine::Ref<PageView> pView;
    engine::Ref<ChallengeView> cView;
};
