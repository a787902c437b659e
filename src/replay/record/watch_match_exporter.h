#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "replay/record/exporters.h"

namespace QV::Record {

/// Records the input of one target-practice match, and writes it into the "Rec" folder of the writable root when
/// the match ends. Times are seconds of the game clock since `MatchBegin`; positions are screen positions.
///
/// Touches follow None or TouchEnd -> TouchBegin -> TouchMove ... -> TouchEnd; a call out of that order is ignored,
/// and a round's beginning drops a touch in progress. Main thread only.
class WatchMatchExporter {
public:
    static WatchMatchExporter& getInstance();

    static constexpr std::string_view SaveFolder = "Rec";

    /// Starts a new record with the battle's arm, bow, crosshair and arrow, and the level played.
    void MatchBegin(int armId, int bowId, int crosshairId, int arrowId, int fieldId);
    /// The index and the score are kept in 16 bits, as the record stores them.
    void RoundBegin(int roundindex, engine::Vec3 wind);
    /// Nothing before the first round; a second call overwrites the score.
    void RoundEnd(int score);
    void TouchBegin(engine::Vec3 pos, bool touchUI);
    /// An aim step: the two values that the aim input is handed.
    void TouchMove(engine::Vec2 r, engine::Vec2 pr);
    /// A point of the touch's track on the screen.
    void ScreenMove(engine::Vec3 pos);
    void TouchEnd(engine::Vec3 pos);
    void BtnRecord(Protobuf::ProBtnEnum btn);
    /// Takes the record as it stands and has the worker thread write it; a busy worker is asked again on the next
    /// step, so no record is lost. Only the first call after a `MatchBegin` counts.
    void MatchEnd();

    TouchStatus Status() const { return curStatus; }
    /// The full path of the last record written; empty until one has been.
    std::string LastWritten() const;

private:
    float Elapsed() const;
    static void Write(std::shared_ptr<const Protobuf::ProMatch> match, std::string name);

    float tMatchBegin = 0;
    TouchStatus curStatus = TouchStatus::None;
    TouchBegin_Exporter begin;
    TouchEnd_Exporter end;
    TouchMove_Exporter move;
    std::shared_ptr<Protobuf::ProMatch> OneMatch;
    std::vector<std::shared_ptr<Protobuf::ProRecord>> sampleSequenceCon;
    std::vector<std::shared_ptr<Protobuf::ProTMove>> sampleScreenMove;
    std::shared_ptr<Protobuf::ProTMove> ptMove;
    std::vector<std::shared_ptr<Protobuf::ProBtnRec>> sampleBtnCon;
    std::shared_ptr<Protobuf::ProMatchBegin> sample_match;
    std::shared_ptr<Protobuf::ProRoundBegin> sample_round;
    MatchStatus mStatus = MatchStatus::Match_Start_Record;
};

}  // namespace QV::Record
