/*
 * Spawns the error panel from a prefab, halts the splash screen's loading and plays the lobby
 * music while the panel waits. Its close button asks the Java side to quit.
 */
#include "app/startup/error_view.h"

#include "app/startup/splash_view.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/sound/sound_manager.h"
#include "services/java_interface.h"

void ErrorView::Describe(engine::Schema<ErrorView>& schema) {
    schema.Field("btn_close", &ErrorView::btn_close);
}

void ErrorView::Show() {
    nudra::Utils::Spawn("UnPack/RoomIsFullRoot");
}

void ErrorView::Start() {
    btn_close->onClick.Add(this, &ErrorView::shutdown);
    // The panel also works in a scene without a splash view, where there is no loading to stop.
    if (const auto splash = engine::FindComponent<SplashView>()) splash->StopLoading();
    // By the clip's name: the sound table may be what could not be read.
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::BGM_LOBBY, QV::Sound::MuteType::BG, true);
}

void ErrorView::shutdown() {
    JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::JavaSafeQuit));
}
