/*
 * Shows short notices, in Chinese or English, for a purchase that cannot go through, a missing
 * advertisement or a draw under way. Each public call picks its words and one of two clips and
 * ends in Show. MakePurchaseTip gives a screen its own copy of the notice, made when first needed.
 */
#include "ui/widgets/purchase_tip.h"

#include "data/records/Weapons.pb.h"
#include "engine/animation/clip_player.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/global.h"

namespace {

std::string Words(const char* english, const char* chinese) {
    // Read at each call, so the language follows the flag as it stands then.
    return Global::isCnVersion ? chinese : english;
}

}  // namespace

void PurchaseTip::Describe(engine::Schema<PurchaseTip>& schema) {
    schema.Field("ani", &PurchaseTip::ani)
        .Field("tips", &PurchaseTip::tips)
        .Field("tipsShopAni", &PurchaseTip::tipsShopAni)
        .Field("tipsEnterAni", &PurchaseTip::tipsEnterAni);
}

void PurchaseTip::OnCoinInsufficient(kestrix::data::CurrencyType currency) {
    // Without a clip player the text is left untouched here, whereas the other two notices still
    // set theirs.
    if (!ani) return;
    tips->SetText("");
    std::string words;
    switch (currency) {
        case kestrix::data::Coin:
        case kestrix::data::Dollar: words = Words("NO ENOUGH COINS", "金币不足"); break;
        case kestrix::data::Diamond: words = Words("NO ENOUGH DIAMONDS", "钻石不足"); break;
        case kestrix::data::RewardAdView: words = Words("PLEASE TRY AGAIN LATER", "无法获取广告"); break;
        // Any other currency leaves the words empty, yet the clip is still started.
        default: break;
    }
    Show(std::move(words), tipsShopAni);
}

void PurchaseTip::TipsOfNoAd() {
    Show(Words("PLEASE TRY AGAIN LATER", "无法获取广告"), tipsEnterAni);
}

void PurchaseTip::TipsOfDrawing() {
    Show(Words("IN THE DRAWINGS", "摇奖中"), tipsEnterAni);
}

void PurchaseTip::Show(std::string words, const std::string& clip) {
    tips->SetText(std::move(words));
    // The new words appear at once even while a clip runs, but that clip is not started over.
    // Quick repeated taps therefore do not make the notice jump.
    if (ani && !ani->IsPlaying()) ani->Play(clip);
}

// `tip` is the caller's own slot and is filled on the first call; later calls reuse it, so one
// screen does not pile up notices. If the slot is empty again, a new one is made under `parent`.
engine::Ref<PurchaseTip> MakePurchaseTip(engine::Ref<engine::Object>& tip, engine::Ref<engine::Transform> parent) {
    constexpr std::string_view kTemplate = "UnPack/TipPurchase";
    // The template may be absent from the package. The slot then stays empty and the result is
    // null, which the caller must check.
    if (!tip && engine::Resources::Exists<engine::Template>(kTemplate)) {
        tip = engine::Instantiate(engine::LoadTemplate(kTemplate), parent);
    }
    return tip ? tip->GetComponentInChildren<PurchaseTip>() : nullptr;
}
