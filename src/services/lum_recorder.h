#pragma once

#include <string>

#include "services/java_interface.h"

struct LumRecordData : JavaDataBase {
    LumRecordData() : JavaDataBase(JavaClassName::LumRecordLevelInfo) {}

    EventParameters Fields() const override;

    int levelType = 0;
    int level = 0;
    int levelState = 0;
    int moves = 0;
    int score = 0;
    int star = 0;
    int curLevelSkill = 0;
    int skillLv = 0;
    std::string screenInfo;
    int screenInfoLevel = 0;
    int fps = 0;
};

/// Tells the native side how a level went.
class LumRecorder {
public:
    /// `fps` counts only with a `record`.
    static void LevelInfoEvent(int level, int status, int arrow, int score, int star, int fps,
                               const std::string& record);
};
