#pragma once

#include "data/records/table_rows.h"
#include "engine/scene/component.h"

namespace kestrix {

/// Jumps straight into a target-practice battle with its own level and field rows, past the menus. Placed in the
/// start-up scene, it waits for the framework and the tables, puts its rows into the tables in place of those of the
/// same ids (for the rest of the run), and starts the level's battle. It outlasts scene loads, and so the battle.
class EditorBattleLevelProxy : public engine::Component {
public:
    static void Describe(engine::Schema<EditorBattleLevelProxy>& schema);

    /// The level to play, and its field; before the component starts. `challenge.ID` must be a level
    /// and `field.FieldShapeID` a shape. A missing row ends the start with the lookup's error.
    void SetRows(const ProChallengeData& challenge, const ProFieldDataCfg& field);

    void Start() override;

private:
    engine::Routine AutoBattleLevel();

    ProChallengeData challengeCfg;
    ProFieldDataCfg fieldCfg;
};

}  // namespace kestrix
