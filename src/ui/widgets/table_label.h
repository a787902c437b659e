#pragma once

#include "engine/scene/component.h"

/// Fills its node's `Text` with a text of the game data, in the device's language.
class TableLabel : public engine::Component {
public:
    static void Describe(engine::Schema<TableLabel>& schema);

    void OnCreate() override;
    void Validate() const override;

private:
    int id = 0;
};
