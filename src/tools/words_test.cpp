/*
 * Takes a pooled word, fills it in and starts its float, with one number serving as both pool key
 * and currency type.
 */
#include "tools/words_test.h"

#include "data/records/Levels.pb.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/object_pool.h"
#include "target_practice/hud/text_item.h"

namespace {

constexpr std::string_view kWord = "TextItem";
constexpr float kScreenWidth = 1080, kScreenHeight = 1920;

}  // namespace

void WordsTest::Describe(engine::Schema<WordsTest>& schema) {
    schema.Field("target", &WordsTest::target)
        .Field("screen", &WordsTest::screen)
        .Method("FloatWord", &WordsTest::FloatWord);
}

// Type 0 gives a word worth 10, type 2 one worth 30. A missing word or target ends the call
// quietly.
void WordsTest::FloatWord(int type) {
    const engine::Ref<engine::Object> word = ObjectPool::GetInstance().GetObj(type, std::string(kWord));
    const auto item = word ? word->GetComponent<TextItem>() : nullptr;
    if (!item || !target) return;
    word->SetActive(false);
    word->GetTransform()->SetParent(screen, false);
    item->width = kScreenWidth;
    item->Height = kScreenHeight;
    item->mCamera = engine::Camera::Main();
    kestrix::data::Currency currency;
    currency.set_type(static_cast<kestrix::data::CurrencyType>(type));
    currency.set_value((type + 1) * 10);
    item->SetItemInfo(currency);
    // The target's position is read once, here; size, camera and position are in place before the
    // float starts.
    item->hitPos = target->Position();
    item->PalyFloatAni(type);
}
