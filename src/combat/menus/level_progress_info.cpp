/*
 * Numbers a row of slots from the player's best practice stage and picks out the stage that comes
 * next. The fill runs once from Start, and only if slots are assigned. It walks the slots in order
 * with a running stage number, and stages from the next one on are looked up in the stage table
 * for an icon.
 */
#include "combat/menus/level_progress_info.h"

#include "data/data_service.h"
#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using engine::Color;

namespace {

constexpr Color kCircle{0.1058f, 0.1137f, 0.1411f, 0.5f};
constexpr Color kNextCircle{1, 0.8666f, 0.1254f, 1};
constexpr Color kNextNumber{0.2941f, 0.1411f, 0.0392f, 1};
constexpr Color kLaterNumber{0.6941f, 0.6941f, 0.6941f, 1};
constexpr float kNextScale = 1.1f;

}  // namespace

void LevelProgressInfo::Describe(engine::Schema<LevelProgressInfo>& schema) {
    schema.Field("mTrans", &LevelProgressInfo::mTrans)
        .Field("bossImg", &LevelProgressInfo::bossImg)
        .Field("goldImg", &LevelProgressInfo::goldImg);
}

void LevelProgressInfo::OnInit() {
    if (!mTrans.empty()) FillInfo();
}

void LevelProgressInfo::FillInfo() {
    const int maxLevel = PlayerProxy::Instance().maxLevelPractice();
    const int next = maxLevel + 1;

    // From stage 2 on, the next stage sits in the third slot: with 10 cleared, the slots read 9,
    // 10, 11 and so on, and 11 is marked. With 0 or 1 cleared the strip starts at 1, and the mark
    // falls on the first or second slot.
    int key = maxLevel < 3 ? 1 : maxLevel - 1;
    for (const auto& slot : mTrans) {
        const auto circle = slot->Child(0);
        const auto number = circle->Child(0)->GetComponent<engine::Text>();
        number->SetText(std::to_string(key));
        circle->GetComponent<engine::Image>()->SetColor(key == next ? kNextCircle : kCircle);
        if (key == next) circle->SetLocalScale(engine::kOne * kNextScale);

        if (key >= next) {
            number->SetColor(key == next ? kNextNumber : kLaterNumber);
            // A number beyond the table is still shown, just without an icon.
            if (const auto* stage = kestrix::DataService::Instance().stageDatas().Find(key)) {
                SetImageInfo(stage->stagetype(), *slot->Child(1)->Child(0)->GetComponent<engine::Image>());
            }
        }
        ++key;
    }
}

void LevelProgressInfo::SetImageInfo(kestrix::data::StageDisplayType type, engine::Image& image) const {
    if (type != kestrix::data::BossStage && type != kestrix::data::GoldStage) return;
    image.SetSprite(type == kestrix::data::BossStage ? bossImg : goldImg);
    // The size comes from the sprite, so the sprite must be set first.
    image.SetNativeSize();
    image.GetTransform()->Parent()->GetObject()->SetActive(true);
}
