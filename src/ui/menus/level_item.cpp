/*
 * Draws one campaign stage from its record and the player's progress. ConfigureCellData is the way
 * in: it clears what an earlier stage may have left on the cell, HandleBtnImage then picks the
 * nodes for the stage type, and ShowNumbered finishes common and gold stages. The helpers read the
 * progress and UIManager::TempGolds afresh at each call, so a cell keeps its old look until it is
 * configured again.
 */
#include "ui/menus/level_item.h"

#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace data = kestrix::data;

namespace {

constexpr engine::Color kLaterNumber{205 / 255.0f, 199 / 255.0f, 195 / 255.0f, 1};
constexpr engine::Color kReachedNumber{61 / 255.0f, 55 / 255.0f, 80 / 255.0f, 1};
constexpr float kCoinsDelay = 0.3f;

int NextStage() {
    return PlayerProxy::Instance().maxLevelPractice() + 1;
}

// True just for the highest passed stage while TempGolds is not zero: with maxLevelPractice at 7,
// NextStage gives 8 and stage 7 qualifies.
bool HasCoinsToFly(int stageId) {
    return stageId == NextStage() - 1 && UIManager::TempGolds != 0;
}

}  // namespace

void LevelItem::Describe(engine::Schema<LevelItem>& schema) {
    schema.Field("tape_1", &LevelItem::tape_1)
        .Field("tape_2", &LevelItem::tape_2)
        .Field("textLv", &LevelItem::textLv)
        .Field("goRight", &LevelItem::goRight)
        .Field("goldLevelSprite", &LevelItem::goldLevelSprite)
        .Field("levelType", &LevelItem::levelType)
        .Field("bossLevel", &LevelItem::bossLevel)
        .Field("btnPre", &LevelItem::btnPre)
        .Field("btnCur", &LevelItem::btnCur)
        .Field("btnAfter", &LevelItem::btnAfter)
        .Field("levelImg", &LevelItem::levelImg)
        .Field("gatlin", &LevelItem::gatlin)
        .Field("bossImg", &LevelItem::bossImg)
        .Field("gatlinImg", &LevelItem::gatlinImg)
        .Field("bossPre", &LevelItem::bossPre)
        .Field("bossAfter", &LevelItem::bossAfter)
        .Field("gatlinPre", &LevelItem::gatlinPre)
        .Field("gatlinAfter", &LevelItem::gatlinAfter)
        .Field("startPos", &LevelItem::startPos)
        .Field("commonLevel", &LevelItem::commonLevel);
}

void LevelItem::ConfigureCellData(const data::StageData& stage) {
    stageId = stage.id();
    if (HasCoinsToFly(stageId)) {
        engine::Tween::Delay(this, kCoinsDelay, [this] {
            // Tested again after the delay, since by then the cell may hold another stage or the
            // coins may be gone.
            if (HasCoinsToFly(stageId)) Messenger::Broadcast(Events::kHandlePosition, this);
        });
    }
    textLv->SetText(std::to_string(stageId));
    // ShowNumbered sets the mark for numbered stages only, so without this a reused cell could
    // show an old mark on a boss stage.
    goRight->SetActive(false);
    HandleBtnImage(stage);
}

void LevelItem::HandleBtnImage(const data::StageData& stage) {
    const data::StageDisplayType type = stage.stagetype();
    const bool numbered = type == data::CommonStage || type == data::GoldStage;
    commonLevel->SetActive(numbered);
    bossLevel->SetActive(type == data::BossStage);
    gatlin->SetActive(type == data::UnlimitedFirepower);
    HideGoldIcon();

    const bool later = stage.id() > NextStage();
    bossImg->SetSprite(later ? bossAfter : bossPre);
    gatlinImg->SetSprite(later ? gatlinAfter : gatlinPre);
    if (numbered) ShowNumbered(stage);
}

void LevelItem::ShowNumbered(const data::StageData& stage) {
    const bool passed = stage.id() < NextStage();
    const bool later = stage.id() > NextStage();
    RandomTape();
    levelImg->SetSprite(later ? btnAfter : passed ? btnPre : btnCur);
    textLv->SetColor(later ? kLaterNumber : kReachedNumber);
    goRight->SetActive(passed);

    // A passed gold stage loses its icon, except the latest one, which keeps it while its coins
    // are pending.
    if (stage.stagetype() == data::GoldStage && (!passed || HasCoinsToFly(stage.id()))) {
        levelType->SetSprite(goldLevelSprite);
        levelType->GetObject()->SetActive(true);
    }
}

void LevelItem::RandomTape() {
    // A draw of 0.2 shows tape_1, 0.5 shows tape_2 and 0.9 neither.
    const float draw = engine::Random::Range(0.0f, 1.0f);
    tape_1->SetActive(draw <= 0.33f);
    tape_2->SetActive(draw > 0.33f && draw <= 0.66f);
}

void LevelItem::HideGoldIcon() {
    levelType->GetObject()->SetActive(false);
}
