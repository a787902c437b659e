#pragma once

#include <memory>
#include <vector>

struct ShootData;

/// Every shot of a battle in order, and the two facts about them that choose the score's sound.
class Statistic {
public:
    void addRound(std::shared_ptr<ShootData> sd);
    /// The last shot; null before the first.
    std::shared_ptr<ShootData> getCurRound() const;
    std::vector<std::shared_ptr<ShootData>> GetShootDataList(int round) const;

    /// Some shot has had more than one hit. It stays set, and freezes the combo.
    bool multiTarget = false;
    /// Shots in a row that scored 10 or more.
    int x10Combo = 0;

private:
    std::vector<std::shared_ptr<ShootData>> roundShootResult;
};
