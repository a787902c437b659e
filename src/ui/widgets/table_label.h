#pragma once

#include "engine/scene/component.h"

/// Fills its node's `Text` with a text of the game data, in the device's language.
class TableLabel : public engine::Component {
public:
    static void Describe(engine::Schema<TableLabel>& schema);

    void OnCreate() override;
    void Validate() const override;

    /// Shows another text of the game data, now and from then on.
    void SetId(int textId);

private:
    int id = 0;
};
