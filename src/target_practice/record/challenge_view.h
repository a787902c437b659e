#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/widgets/scrollable_cell.h"

class ChallengeItem;
class PageView;
struct ProChallengeData;

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// A page of level buttons in a paged list: the list's data for it is a `std::vector<const ProChallengeData*>`.
/// A row that carries a recorded match gets the match's time under its button, and a tap on it always plays it.
class ChallengePage : public ScrollableCell {
public:
    static void Describe(engine::Schema<ChallengePage>& schema);

    using Rows = std::vector<const ProChallengeData*>;

    int PageSize() const { return NUMBER_OF_COLUMNS * NUMBER_OF_ROWS; }

    void OnCreate() override;
    void ConfigureCellData() override;

private:
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::Object> ItemPrefab;
    int NUMBER_OF_COLUMNS = 1;
    int NUMBER_OF_ROWS = 1;
    std::vector<engine::Ref<engine::Object>> buttons;
    std::vector<engine::Ref<ChallengeItem>> items;
};

/// Levels, or records on levels, as pages of level buttons, with a button to each side to turn them.
class ChallengeView : public engine::Component {
public:
    static void Describe(engine::Schema<ChallengeView>& schema);

    /// There is always a first page, empty for no rows. `worker` gets the row of a button that starts its level.
    template <class Row>
    void showChallenge(const std::vector<Row>& list, std::function<void(const ProChallengeData&)> worker) {
        ChallengePage::Rows rows;
        for (const Row& row : list) rows.push_back(&row);
        showRows(rows, std::move(worker));
    }
    void goToNext();
    void goToPrev();

    void Start() override;
    void Validate() const override;

private:
    void showRows(const ChallengePage::Rows& rows, std::function<void(const ProChallengeData&)> worker);
    void ShowTurns();

    engine::Ref<engine::Button> BtnRight, BtnLeft;
    engine::Ref<PageView> scrollMgr;
    engine::Ref<ChallengePage> pagePrefab;
    int pages = 1;
};
