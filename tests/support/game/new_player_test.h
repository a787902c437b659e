#pragma once

#include <memory>

#include "data/data_service.h"
#include "support/game/game_test.h"

namespace support {

/// The game's tables, and a new player's saves unpacked into the data folder as an installation leaves them.
class NewPlayerTest : public GameTest {
protected:
    NewPlayerTest();

    /// A new empty row of the test's own.
    template <class Row>
    static Row& AddRow(RowTable<Row>& table, int id) {
        table.Set(id, std::make_shared<Row>());
        return table.At(id);
    }

    kestrix::DataService& tables = kestrix::DataService::Instance();
};

}  // namespace support
