#pragma once

#include <map>
#include <vector>

#include "framework/singleton.h"

namespace kestrix::data {
class DropGroup;
}

/// Draws what monsters and boxes leave behind. An item id of 0 stands for nothing.
class DropGroupManager : public nudra::NudraSingleton<DropGroupManager> {
public:
    /// One draw for a kill. A group grants only so many in a battle, and a unique item once.
    int HandleDropInMany(int dropID);
    /// The draws of a gift. They do not count against the battle's.
    std::vector<int> HandleMoreDropInOnce(int dropID) const;
    /// One weighted draw. A unique item is struck out of both lists.
    int GetDropItemID(std::vector<int>& itemIdArray, std::vector<int>& itemRateArray) const;
    /// For a new battle.
    void ClearCurData() { mCurStageDropInfos.clear(); }

private:
    /// What is left of a group.
    struct TempDropGroupInfo {
        explicit TempDropGroupInfo(const kestrix::data::DropGroup& group);

        std::vector<int> mCurStageDropItemArray;
        std::vector<int> mCurStageDropRateArray;
        int mCurDropCount = 0;
    };

    std::map<int, TempDropGroupInfo> mCurStageDropInfos;
};
