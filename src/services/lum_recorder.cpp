/*
 * Fills a message with a level's figures and sends it through JavaInterface, which collects them
 * by way of the overridden Fields.
 */
#include "services/lum_recorder.h"

#include "data/data_core.h"

EventParameters LumRecordData::Fields() const {
    return {{"levelType", levelType},
            {"level", level},
            {"levelState", levelState},
            {"moves", moves},
            {"score", score},
            {"star", star},
            {"curLevelSkill", curLevelSkill},
            {"skillLv", skillLv},
            {"screenInfo", screenInfo},
            {"screenInfoLevel", screenInfoLevel},
            {"fps", fps}};
}

void LumRecorder::LevelInfoEvent(int level, int status, int arrow, int score, int star, int fps,
                                 const std::string& record) {
    // There may be no variant; the level type is then sent as 0.
    const QV::Data::ABVersion* variant = QV::Data::DataCore::Instance().abVer();

    // curLevelSkill and skillLv are not filled in below, so they go out as 0.
    LumRecordData data;
    data.levelType = variant ? variant->kindOfVersion : 0;
    data.level = level;
    data.levelState = status;
    data.moves = arrow;
    data.score = score;
    data.star = star;
    data.screenInfo = record;
    data.screenInfoLevel = level;
    // An fps of 60 with an empty record is sent as 0.
    data.fps = record.empty() ? 0 : fps;
    JavaInterface::CallJavaMethed(data);
}
