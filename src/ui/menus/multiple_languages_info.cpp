/*
 * Holds the built-in texts as compile-time constants, one per translation, and gathers them into
 * two tables keyed by system language. The rating table copies whole constants; the like table has
 * its own question and two answers but borrows `giveHints` from the same constants, so a changed
 * gift text reaches both. A caller takes a table as a span and passes it to `Find`, which scans
 * from the top and returns a pointer into it. Tables and literals have static storage, so those
 * pointers and views stay valid for the whole run.
 */
#include "ui/menus/multiple_languages_info.h"

namespace MultipleLanguagesInfo {
namespace {

using enum engine::SystemLanguage;

// A new text field has to be set in this constant and in every other one: a designated initializer
// that leaves a field out still compiles and gives an empty view. The initializers must also keep
// the order in which the struct declares its fields.
constexpr LanguageInfoNewVersion kEnglish{
    .inviteLanguage = "If you like this game, please rate it. Thanks!",
    .toEvaluate = "Rate It",
    .laterHints = "Later",
    .giveHints = "Well done! Here's a gift for you, and wish you have a good time!",
    .rateOnStore = "Rate",
    .goStore = "Thank you for rating, please rate us.",
    .acknowledgments = "Thank you for your rating and we will keep improving the quality of the game.",
    .congratulation = "Congratulation",
    .equip = "Equip",
    .watchingVideo = "Watching Video",
    .adsPreparing = "Ads preparing ...",
    .watchVideoGetAdvancedWeapons = "Watch the video to get advanced weapons",
    .watchingVideoRewards = "Watching Video Rewards",
};

// Addresses the player formally (Sie, Ihnen), as the German row of the like table does, so a new
// text should keep that form. Sizes of these views count bytes, not letters: "Später" has 6
// letters but takes 7 bytes in UTF-8.
constexpr LanguageInfoNewVersion kGerman{
    .inviteLanguage = "Wenn Ihnen dieses Spiel gefällt, bewerten Sie es bitte. Danke!",
    .toEvaluate = "Rate It",
    .laterHints = "Später",
    .giveHints = "Gut gemacht! Hier ist ein Geschenk für Sie. Viel Spaß!",
    .rateOnStore = "Rate auf Shop",
    .goStore = "Danke für Ihre Sterne! Bitte bewerten Sie uns auch im Shop.",
    .acknowledgments = "Danke für Ihre Bewertung. Wir werden das Spiel weiter verbessern.",
    .congratulation = "Glückwunsch",
    .equip = "Ausrüsten",
    .watchingVideo = "Video ansehen",
    .adsPreparing = "Werbung wird geladen ...",
    .watchVideoGetAdvancedWeapons = "Sehen Sie das Video an, um bessere Waffen zu erhalten",
    .watchingVideoRewards = "Video-Belohnungen",
};

// Uses the polite plural address. `toEvaluate` and `rateOnStore` share one word here, but they
// stay two fields because other languages tell them apart, as English does with "Rate It" and
// "Rate". `equip` literally says "choose".
constexpr LanguageInfoNewVersion kRussian{
    .inviteLanguage = "Если вам нравится игра, пожалуйста, оцените её. Спасибо!",
    .toEvaluate = "Оценить",
    .laterHints = "Позже",
    .giveHints = "Отлично! Вот вам подарок. Приятной игры!",
    .rateOnStore = "Оценить",
    .goStore = "Спасибо! Пожалуйста, оцените нас и в магазине.",
    .acknowledgments = "Спасибо за оценку! Мы продолжим улучшать игру.",
    .congratulation = "Поздравляем",
    .equip = "Выбрать",
    .watchingVideo = "Смотреть видео",
    .adsPreparing = "Загрузка рекламы ...",
    .watchVideoGetAdvancedWeapons = "Посмотрите видео и получите мощное оружие",
    .watchingVideoRewards = "Награды за просмотр видео",
};

// Uses the formal vous. The space before an exclamation mark is normal French spacing and should
// survive an edit; the apostrophe is the typographic one (U+2019), so a search for the plain ASCII
// apostrophe does not find these words.
constexpr LanguageInfoNewVersion kFrench{
    .inviteLanguage = "Si ce jeu vous plaît, n’hésitez pas à le noter. Merci !",
    .toEvaluate = "Noter le jeu",
    .laterHints = "Plus tard",
    .giveHints = "Bravo ! Voici un cadeau pour vous. Amusez-vous bien !",
    .rateOnStore = "Noter",
    .goStore = "Merci ! Notez-nous aussi dans la boutique.",
    .acknowledgments = "Merci pour votre note. Nous continuerons à améliorer le jeu.",
    .congratulation = "Félicitations",
    .equip = "Équiper",
    .watchingVideo = "Voir la vidéo",
    .adsPreparing = "Chargement de la publicité ...",
    .watchVideoGetAdvancedWeapons = "Regardez la vidéo pour obtenir des armes avancées",
    .watchingVideoRewards = "Récompenses vidéo",
};

// Serves two rows in each table, `Chinese` and `ChineseSimplified`, so an edit here changes both.
// The punctuation is full-width and there are no spaces between words. "以后再说" is 4 characters but
// 12 bytes in UTF-8, so cutting a view at an arbitrary byte can split a character.
constexpr LanguageInfoNewVersion kChineseSimplified{
    .inviteLanguage = "如果您喜欢这款游戏，请给我们评分。谢谢！",
    .toEvaluate = "去评分",
    .laterHints = "以后再说",
    .giveHints = "干得好！送您一份礼物，祝您玩得开心！",
    .rateOnStore = "评分",
    .goStore = "感谢您的评价，请前往商店为我们评分。",
    .acknowledgments = "感谢您的评价，我们会继续提升游戏品质。",
    .congratulation = "恭喜",
    .equip = "装备",
    .watchingVideo = "观看视频",
    .adsPreparing = "广告准备中……",
    .watchVideoGetAdvancedWeapons = "观看视频即可获得高级武器",
    .watchingVideoRewards = "观看视频奖励",
};

// A wording of its own and not a character-by-character conversion of the simplified texts: video
// is "影片" here and "视频" there, and the praise starts with "做得好" instead of "干得好". A change to one
// constant therefore has to be translated for the other.
constexpr LanguageInfoNewVersion kChineseTraditional{
    .inviteLanguage = "如果您喜歡這款遊戲，請給我們評分。謝謝！",
    .toEvaluate = "去評分",
    .laterHints = "以後再說",
    .giveHints = "做得好！送您一份禮物，祝您玩得開心！",
    .rateOnStore = "評分",
    .goStore = "感謝您的評價，請前往商店為我們評分。",
    .acknowledgments = "感謝您的評價，我們會繼續提升遊戲品質。",
    .congratulation = "恭喜",
    .equip = "裝備",
    .watchingVideo = "觀看影片",
    .adsPreparing = "廣告準備中……",
    .watchVideoGetAdvancedWeapons = "觀看影片即可獲得高級武器",
    .watchingVideoRewards = "觀看影片獎勵",
};

// Sentences end in polite forms, while button labels such as `equip` and `rateOnStore` are bare
// nouns. New texts should follow the same split.
constexpr LanguageInfoNewVersion kKorean{
    .inviteLanguage = "게임이 마음에 드시면 평가해 주세요. 감사합니다!",
    .toEvaluate = "평가하기",
    .laterHints = "나중에",
    .giveHints = "잘하셨어요! 선물을 드립니다. 즐거운 시간 보내세요!",
    .rateOnStore = "평가",
    .goStore = "감사합니다. 스토어에서도 평가해 주세요.",
    .acknowledgments = "평가해 주셔서 감사합니다. 더 좋은 게임을 만들겠습니다.",
    .congratulation = "축하합니다",
    .equip = "장착",
    .watchingVideo = "동영상 보기",
    .adsPreparing = "광고 준비 중 ...",
    .watchVideoGetAdvancedWeapons = "동영상을 보고 고급 무기를 받으세요",
    .watchingVideoRewards = "동영상 시청 보상",
};

// Uses the informal je. `inviteLanguage` opens with the same question that the Dutch row of the
// like table spells out again, so rewording it means editing both places. "Later" is the Dutch
// word too, not a text left in English.
constexpr LanguageInfoNewVersion kDutch{
    .inviteLanguage = "Vind je dit spel leuk? Geef het dan een beoordeling. Bedankt!",
    .toEvaluate = "Beoordelen",
    .laterHints = "Later",
    .giveHints = "Goed gedaan! Hier is een cadeau voor je. Veel plezier!",
    .rateOnStore = "Beoordelen",
    .goStore = "Bedankt! Beoordeel ons ook in de winkel.",
    .acknowledgments = "Bedankt voor je beoordeling. We blijven het spel verbeteren.",
    .congratulation = "Gefeliciteerd",
    .equip = "Uitrusten",
    .watchingVideo = "Video bekijken",
    .adsPreparing = "Advertentie laden ...",
    .watchVideoGetAdvancedWeapons = "Bekijk de video om geavanceerde wapens te krijgen",
    .watchingVideoRewards = "Videobeloningen",
};

// Addresses the player in the third person (avalie, veja, divirta-se) and not with tu. The tables
// have a single Portuguese row, so this wording serves each player whose system reports that
// language.
constexpr LanguageInfoNewVersion kPortuguese{
    .inviteLanguage = "Se gosta deste jogo, avalie-o. Obrigado!",
    .toEvaluate = "Avaliar o jogo",
    .laterHints = "Mais tarde",
    .giveHints = "Muito bem! Aqui está um presente. Divirta-se!",
    .rateOnStore = "Avaliar",
    .goStore = "Obrigado! Avalie-nos também na loja.",
    .acknowledgments = "Obrigado pela sua avaliação. Vamos continuar a melhorar o jogo.",
    .congratulation = "Parabéns",
    .equip = "Equipar",
    .watchingVideo = "Ver vídeo",
    .adsPreparing = "Anúncio em preparação ...",
    .watchVideoGetAdvancedWeapons = "Veja o vídeo para obter armas avançadas",
    .watchingVideoRewards = "Recompensas por vídeo",
};

// `equip` looks like its Chinese counterparts but is a different string: "装備" here, "装备" in
// simplified and "裝備" in traditional Chinese. The three cannot share one literal. `adsPreparing`
// ends in one ellipsis character, where the Chinese texts use two.
constexpr LanguageInfoNewVersion kJapanese{
    .inviteLanguage = "このゲームが気に入ったら、ぜひ評価をお願いします！",
    .toEvaluate = "評価する",
    .laterHints = "あとで",
    .giveHints = "お見事！プレゼントをどうぞ。引き続きお楽しみください！",
    .rateOnStore = "評価",
    .goStore = "ありがとうございます。ストアでも評価をお願いします。",
    .acknowledgments = "評価ありがとうございます。今後もゲームの改善に努めます。",
    .congratulation = "おめでとう",
    .equip = "装備",
    .watchingVideo = "動画を見る",
    .adsPreparing = "広告を準備中…",
    .watchVideoGetAdvancedWeapons = "動画を見て強力な武器を手に入れよう",
    .watchingVideoRewards = "動画視聴の報酬",
};

// Uses the informal tú, and opens exclamations and questions with the inverted marks. `equip`,
// `watchingVideo` and `watchingVideoRewards` are spelled exactly as in Portuguese; the two
// languages agree there, so the match is no copying slip.
constexpr LanguageInfoNewVersion kSpanish{
    .inviteLanguage = "Si te gusta este juego, valóralo. ¡Gracias!",
    .toEvaluate = "Valorar el juego",
    .laterHints = "Más tarde",
    .giveHints = "¡Bien hecho! Aquí tienes un regalo. ¡Que te diviertas!",
    .rateOnStore = "Valorar",
    .goStore = "¡Gracias! Valóranos también en la tienda.",
    .acknowledgments = "Gracias por tu valoración. Seguiremos mejorando el juego.",
    .congratulation = "Enhorabuena",
    .equip = "Equipar",
    .watchingVideo = "Ver vídeo",
    .adsPreparing = "Preparando el anuncio ...",
    .watchVideoGetAdvancedWeapons = "Mira el vídeo para conseguir armas avanzadas",
    .watchingVideoRewards = "Recompensas por vídeo",
};

// Uses the informal tu. `adsPreparing` contains the typographic apostrophe (U+2019), as the French
// texts do, so a font for these texts needs that glyph besides the accented vowels.
constexpr LanguageInfoNewVersion kItalian{
    .inviteLanguage = "Se ti piace questo gioco, lascia una valutazione. Grazie!",
    .toEvaluate = "Valuta il gioco",
    .laterHints = "Più tardi",
    .giveHints = "Ben fatto! Ecco un regalo per te. Buon divertimento!",
    .rateOnStore = "Valuta",
    .goStore = "Grazie! Valutaci anche nello store.",
    .acknowledgments = "Grazie per la tua valutazione. Continueremo a migliorare il gioco.",
    .congratulation = "Congratulazioni",
    .equip = "Equipaggia",
    .watchingVideo = "Guarda il video",
    .adsPreparing = "Caricamento dell’annuncio ...",
    .watchVideoGetAdvancedWeapons = "Guarda il video per ottenere armi avanzate",
    .watchingVideoRewards = "Ricompense video",
};

// Stored in reading order, first letter first, although the script runs from right to left; an
// editor may show the closing marks on the other side. Some letters carry separate combining
// marks, as in "شكرًا", so the number of code points exceeds the number of letters.
constexpr LanguageInfoNewVersion kArabic{
    .inviteLanguage = "إذا أعجبتك هذه اللعبة، فقيّمها من فضلك. شكرًا!",
    .toEvaluate = "قيّم اللعبة",
    .laterHints = "لاحقًا",
    .giveHints = "أحسنت! إليك هدية، ونتمنى لك وقتًا ممتعًا!",
    .rateOnStore = "تقييم",
    .goStore = "شكرًا لك! يرجى تقييمنا في المتجر أيضًا.",
    .acknowledgments = "شكرًا على تقييمك، وسنواصل تحسين جودة اللعبة.",
    .congratulation = "تهانينا",
    .equip = "تجهيز",
    .watchingVideo = "مشاهدة الفيديو",
    .adsPreparing = "جارٍ تحضير الإعلان ...",
    .watchVideoGetAdvancedWeapons = "شاهد الفيديو للحصول على أسلحة متقدمة",
    .watchingVideoRewards = "مكافآت مشاهدة الفيديو",
};

// Vietnamese stacks marks on one vowel, as the "ở" in "thưởng" shows, so a font that covers only
// Western European accents is not enough. Dropping a mark changes the word and not just its look.
constexpr LanguageInfoNewVersion kVietnamese{
    .inviteLanguage = "Nếu bạn thích trò chơi này, hãy đánh giá nhé. Cảm ơn!",
    .toEvaluate = "Đánh giá ngay",
    .laterHints = "Để sau",
    .giveHints = "Làm tốt lắm! Đây là quà của bạn. Chúc bạn chơi vui!",
    .rateOnStore = "Đánh giá",
    .goStore = "Cảm ơn bạn! Hãy đánh giá chúng tôi trên cửa hàng nhé.",
    .acknowledgments = "Cảm ơn bạn đã đánh giá. Chúng tôi sẽ tiếp tục cải thiện trò chơi.",
    .congratulation = "Chúc mừng",
    .equip = "Trang bị",
    .watchingVideo = "Xem video",
    .adsPreparing = "Đang tải quảng cáo ...",
    .watchVideoGetAdvancedWeapons = "Xem video để nhận vũ khí cao cấp",
    .watchingVideoRewards = "Phần thưởng xem video",
};

// Uses the informal kamu. Short labels capitalise each word ("Beri Nilai", "Tonton Video"), while
// full sentences capitalise only the first.
constexpr LanguageInfoNewVersion kIndonesian{
    .inviteLanguage = "Jika kamu suka game ini, beri nilai, ya. Terima kasih!",
    .toEvaluate = "Beri Nilai",
    .laterHints = "Nanti",
    .giveHints = "Bagus! Ini hadiah untukmu. Selamat bermain!",
    .rateOnStore = "Nilai",
    .goStore = "Terima kasih! Beri kami nilai juga di toko.",
    .acknowledgments = "Terima kasih atas penilaianmu. Kami akan terus meningkatkan kualitas game ini.",
    .congratulation = "Selamat",
    .equip = "Pakai",
    .watchingVideo = "Tonton Video",
    .adsPreparing = "Menyiapkan iklan ...",
    .watchVideoGetAdvancedWeapons = "Tonton video untuk mendapatkan senjata canggih",
    .watchingVideoRewards = "Hadiah Menonton Video",
};

// Uses the informal sen. Turkish has both a dotted and a dotless i: "İzle" in lower case is
// "izle", but a conversion that ignores the language turns "i" into "I" and not "İ". The texts
// should therefore be shown in the case they are written in.
constexpr LanguageInfoNewVersion kTurkish{
    .inviteLanguage = "Bu oyunu beğendiysen lütfen puan ver. Teşekkürler!",
    .toEvaluate = "Puan Ver",
    .laterHints = "Daha Sonra",
    .giveHints = "Aferin! İşte sana bir hediye. İyi eğlenceler!",
    .rateOnStore = "Puanla",
    .goStore = "Teşekkürler! Lütfen mağazada da bize puan ver.",
    .acknowledgments = "Puanın için teşekkürler. Oyunu geliştirmeye devam edeceğiz.",
    .congratulation = "Tebrikler",
    .equip = "Kuşan",
    .watchingVideo = "Video İzle",
    .adsPreparing = "Reklam hazırlanıyor ...",
    .watchVideoGetAdvancedWeapons = "Gelişmiş silahlar kazanmak için videoyu izle",
    .watchingVideoRewards = "Video İzleme Ödülleri",
};

// Thai puts no spaces between words; the spaces here separate phrases.
// `watchVideoGetAdvancedWeapons` is one unbroken run, so wrapping at spaces alone cannot split it.
// Vowel and tone marks are code points of their own and must stay with their consonant.
constexpr LanguageInfoNewVersion kThai{
    .inviteLanguage = "หากคุณชอบเกมนี้ โปรดให้คะแนนเรา ขอบคุณ!",
    .toEvaluate = "ให้คะแนนเลย",
    .laterHints = "ไว้ทีหลัง",
    .giveHints = "เยี่ยมมาก! นี่คือของขวัญสำหรับคุณ ขอให้สนุกนะ!",
    .rateOnStore = "ให้คะแนน",
    .goStore = "ขอบคุณ! โปรดให้คะแนนเราในร้านค้าด้วย",
    .acknowledgments = "ขอบคุณสำหรับคะแนน เราจะพัฒนาเกมให้ดียิ่งขึ้นต่อไป",
    .congratulation = "ยินดีด้วย",
    .equip = "สวมใส่",
    .watchingVideo = "ดูวิดีโอ",
    .adsPreparing = "กำลังเตรียมโฆษณา ...",
    .watchVideoGetAdvancedWeapons = "ดูวิดีโอเพื่อรับอาวุธขั้นสูง",
    .watchingVideoRewards = "รางวัลจากการดูวิดีโอ",
};

// Labels run longer than the English ones: `equip` is "Ota käyttöön", 12 characters against 5 for
// "Equip", and `laterHints` has 9 against 5. That makes this a useful language for checking button
// widths.
constexpr LanguageInfoNewVersion kFinnish{
    .inviteLanguage = "Jos pidät tästä pelistä, arvioi se. Kiitos!",
    .toEvaluate = "Arvioi peli",
    .laterHints = "Myöhemmin",
    .giveHints = "Hienoa! Tässä sinulle lahja. Pidä hauskaa!",
    .rateOnStore = "Arvioi",
    .goStore = "Kiitos! Arvioi meidät myös kaupassa.",
    .acknowledgments = "Kiitos arviostasi. Jatkamme pelin parantamista.",
    .congratulation = "Onnittelut",
    .equip = "Ota käyttöön",
    .watchingVideo = "Katso video",
    .adsPreparing = "Mainosta ladataan ...",
    .watchVideoGetAdvancedWeapons = "Katso video, niin saat parempia aseita",
    .watchingVideoRewards = "Videopalkinnot",
};

// Copying a constant into its row copies the views, not the characters. The order of rows carries
// no meaning for `Find`, but a second row for the same language would never be reached, because
// the first match wins.
constexpr Row<LanguageInfoNewVersion> kRatingTexts[]{
    {English, kEnglish},
    {German, kGerman},
    {Russian, kRussian},
    {French, kFrench},
    {Chinese, kChineseSimplified},
    {ChineseSimplified, kChineseSimplified},
    {ChineseTraditional, kChineseTraditional},
    {Korean, kKorean},
    {Dutch, kDutch},
    {Portuguese, kPortuguese},
    {Japanese, kJapanese},
    {Spanish, kSpanish},
    {Italian, kItalian},
    {Arabic, kArabic},
    {Vietnamese, kVietnamese},
    {Indonesian, kIndonesian},
    {Turkish, kTurkish},
    {Thai, kThai},
    {Finnish, kFinnish},
};

// The four texts are positional: question, like label, dislike label, gift text. They land in
// `inviteLanguage`, `toEvaluate`, `laterHints` and `giveHints`, so `laterHints` means "dislike" in
// this table. Since all four have one type, swapping two still compiles. For `French`, `Find`
// passes three rows and returns the fourth, with "J’aime" in `toEvaluate`.
constexpr Row<LanguageInfo> kLikeTexts[]{
    {English, {"Do you like this game?", "Like", "Dislike", kEnglish.giveHints}},
    {German, {"Gefällt Ihnen dieses Spiel?", "Gefällt mir", "Gefällt mir nicht", kGerman.giveHints}},
    {Russian, {"Вам нравится эта игра?", "Нравится", "Не нравится", kRussian.giveHints}},
    {French, {"Aimez-vous ce jeu ?", "J’aime", "Je n’aime pas", kFrench.giveHints}},
    {Chinese, {"您喜欢这款游戏吗？", "喜欢", "不喜欢", kChineseSimplified.giveHints}},
    {ChineseSimplified, {"您喜欢这款游戏吗？", "喜欢", "不喜欢", kChineseSimplified.giveHints}},
    {ChineseTraditional, {"您喜歡這款遊戲嗎？", "喜歡", "不喜歡", kChineseTraditional.giveHints}},
    {Korean, {"이 게임이 마음에 드시나요?", "좋아요", "별로예요", kKorean.giveHints}},
    {Dutch, {"Vind je dit spel leuk?", "Leuk", "Niet leuk", kDutch.giveHints}},
    {Portuguese, {"Gosta deste jogo?", "Gosto", "Não gosto", kPortuguese.giveHints}},
    {Japanese, {"このゲームは好きですか？", "好き", "好きではない", kJapanese.giveHints}},
    {Spanish, {"¿Te gusta este juego?", "Me gusta", "No me gusta", kSpanish.giveHints}},
    {Italian, {"Ti piace questo gioco?", "Mi piace", "Non mi piace", kItalian.giveHints}},
    {Arabic, {"هل تعجبك هذه اللعبة؟", "تعجبني", "لا تعجبني", kArabic.giveHints}},
    {Vietnamese, {"Bạn có thích trò chơi này không?", "Thích", "Không thích", kVietnamese.giveHints}},
    {Indonesian, {"Apakah kamu suka game ini?", "Suka", "Tidak Suka", kIndonesian.giveHints}},
    {Turkish, {"Bu oyunu beğendin mi?", "Beğendim", "Beğenmedim", kTurkish.giveHints}},
    {Thai, {"คุณชอบเกมนี้ไหม", "ชอบ", "ไม่ชอบ", kThai.giveHints}},
    {Finnish, {"Pidätkö tästä pelistä?", "Pidän", "En pidä", kFinnish.giveHints}},
};

}  // namespace

// The names run crosswise to the types: this one returns the `LanguageInfoNewVersion` rows, and
// `languageDicNewVersion` the shorter `LanguageInfo` ones.
std::span<const Row<LanguageInfoNewVersion>> languageDic() {
    return kRatingTexts;
}

// Returning a span rather than the array lets `Find` deduce its `Texts`, and the length follows
// the array when rows are added.
std::span<const Row<LanguageInfo>> languageDicNewVersion() {
    return kLikeTexts;
}

}  // namespace MultipleLanguagesInfo
