/*
 * Chooses the background music when the game's state machine reports a new level or a new mute
 * mask. Battle fields take their track from a table, and the menu and record scenes share the
 * lobby music. A level change also consumes the phase that the last battle left in PlayerProxy,
 * which decides whether the menu music is started here.
 */
#include "app/startup/bg_music.h"

#include "data/profile/player_proxy.h"
#include "framework/core.h"
#include "framework/scene_name.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/static_object_manager.h"

using namespace QV::FSM;
using QV::Sound::MuteType;
using QV::Sound::MuteTypeCls;

namespace {

constexpr int kMenuMusic = static_cast<int>(QV::Sound::SoundEnum::BGM_LOBBY);
constexpr std::pair<std::string_view, int> kFieldMusic[] = {
    {SceneName::Bake_Military, 4},
    {SceneName::Bake_Harbour, 1},
    {SceneName::Bake_Garage, 2},
    {SceneName::Bake_OutFactory_Day, 163},
    {SceneName::Bake_OutFactory_Night, 163},
};

// A scene that is not in the table leaves the current music as it is.
void PlayFieldMusic(std::string_view scene) {
    for (const auto& [field, music] : kFieldMusic) {
        if (field == scene) Core::Sound->PlayBGM(music, true);
    }
}

}  // namespace

void BGMusic::OnLevelChanged(const StateParam<GameState>& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a report
    // without a LevelChanged is ignored.
    const auto* change = std::any_cast<LevelChanged>(&param.obj);
    if (!change) return;
    const std::string& target = change->targetLevel;
    if (target != SceneName::GameScene && target != SceneName::RecScene) return PlayFieldMusic(target);

    StaticObjectManager::safeFree();
    // The phase is read and reset in one step, so a battle holds the menu music back for one
    // return only. The record scene starts the music in either case.
    const ShootPhase lastBattle = std::exchange(PlayerProxy::Instance().forBGPhase, ShootPhase::None);
    if (lastBattle == ShootPhase::None || target == SceneName::RecScene) Core::Sound->PlayBGM(kMenuMusic, true);
}

void BGMusic::OnMuteChanged(const StateParam<GameState>& param) {
    // The sender must store exactly a std::int16_t. Any other type gives null here and is treated
    // as music that is not muted.
    const auto* mask = std::any_cast<std::int16_t>(&param.obj);
    const std::string& scene = Core::GameFSM->CurScene();
    if (mask && MuteTypeCls::check(MuteTypeCls::FromNumber(*mask), MuteType::BG)) {
        Core::Sound->Stop(0);
    } else if (scene == SceneName::GameScene || scene == SceneName::SplashScene) {
        Core::Sound->PlayBGM(kMenuMusic, true);
    } else if (scene == SceneName::Bake_Military) {
        PlayFieldMusic(scene);
    }
}
