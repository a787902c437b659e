/*
 * Each update first gives failed writes another try when one is due, then, in the menus, puts the
 * next trouble on a panel. The words stay in `telling` until the player's own close clears them,
 * so a panel lost with its scene is spawned again from the same words.
 */
#include "app/startup/save_trouble_watch.h"

#include <fmt/format.h>

#include "app/startup/save_trouble_panel.h"
#include "app/startup/splash_mediator.h"
#include "data/data_service.h"
#include "data/profile/save_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "framework/global.h"
#include "framework/scene_name.h"
#include "framework/scene_tools/object_utils.h"

namespace {

struct Texts {
    int title;
    int advice;
};

// Row ids in the language tables, the title's first.
constexpr Texts kCannotWrite{21900, 21901};
constexpr Texts kLost{21902, 21903};

constexpr float kRetrySeconds = 2;

bool InTheMenus() {
    const std::string& scene = engine::Scenes::ActiveName();
    return SplashMediator::configRead && (scene == SceneName::SplashScene || scene == SceneName::GameScene);
}

}  // namespace

void SaveTroubleWatch::Describe(engine::Schema<SaveTroubleWatch>&) {}

void SaveTroubleWatch::Update() {
    // Starts at 0, so the first update already tries. A try at 10.0 s sets the next to 12.0 s,
    // whether or not it succeeds.
    if (engine::Time::RealNow() >= nextRetry) {
        nextRetry = engine::Time::RealNow() + kRetrySeconds;
        SaveManager::Instance().RetryFailedWrites();
    }
    if (shown || !InTheMenus()) return;
    // Words still held are shown again before another trouble is asked for.
    if (!telling) telling = Take();
    if (!telling) return;
    shown = nudra::Utils::Spawn(SaveTroublePanel::kPath)->GetComponent<SaveTroublePanel>();
    shown->Show(telling->title, telling->advice);
    shown->closed = [this] { telling.reset(); };
}

std::optional<SaveTroubleWatch::Told> SaveTroubleWatch::Take() {
    const SaveTrouble trouble = SaveManager::Instance().TakeTrouble();
    if (trouble == SaveTrouble::None) return std::nullopt;

    const Texts texts = trouble == SaveTrouble::Lost ? kLost : kCannotWrite;
    const auto& rows = kestrix::DataService::Instance().languageDatas();
    // Tables that lack them bring up the error panel.
    if (!rows.Find(texts.title) || !rows.Find(texts.advice)) return std::nullopt;

    std::string advice = Global::GetLanguage(texts.advice);
    // The path on a line of its own, where it breaks least.
    if (std::size_t place = advice.find("{0}"); place != std::string::npos) {
        // The end is fixed before `place` moves back over the spaces. In "kept as {0}." the mark
        // is at 8 and the end at 11; `place` drops to 7, and four characters give way to the line
        // break and the path.
        const std::size_t end = place + 3;
        while (place > 0 && advice[place - 1] == ' ') --place;
        advice.replace(place, end - place, '\n' + SaveManager::Instance().LostSaveKeptAs());
    }
    return Told{Global::GetLanguage(texts.title), std::move(advice)};
}
