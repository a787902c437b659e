#include "app/startup/error_view.h"

#include "app/startup/splash_view.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/scene_tools/object_utils.h"
#include "services/java_interface.h"

void ErrorView::Describe(engine::Schema<ErrorView>& schema) {
    schema.Field("btn_close", &ErrorView::btn_close);
}

void ErrorView::Show() {
    nudra::Utils::Spawn("UnPack/RoomIsFullRoot");
}

void ErrorView::Start() {
    btn_close->onClick.Add(this, &ErrorView::shutdown);
    if (const auto splash = engine::FindComponent<SplashView>()) splash->StopLoading();
}

void ErrorView::shutdown() {
    JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::JavaSafeQuit));
}
