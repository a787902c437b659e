#pragma once

#include "data/data_core.h"
#include "framework/facade/facade.h"
#include "framework/sound/mute_type.h"

class CsGameView;
class GameView;

/// Decides, on "ready", what the menus show: the result of the last battle, the level map or the main panel. With
/// the target-practice menus (`Global::practiceMenus`) it binds their main view and drives it instead.
class GameMediator : public Mediator {
public:
    GameMediator(std::string name, engine::Ref<engine::Object> root);

    std::vector<std::string_view> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

    /// A configuration table.
    template <class T>
    static T* Proxy() {
        return QV::Data::DataCore::Instance().getConfigProxy<T>();
    }

    /// Does nothing without `view`.
    void ShowLevels() const;
    /// The last level again, as target practice.
    static void enterLevel();
    static void DoJobPractice(int stageId);

    // Each flips its kind in the player's mask, saves it and gives it. The music's also starts or stops the music.
    static QV::Sound::MuteType SwitchBgm();
    static QV::Sound::MuteType SwitchSound();

    /// Empty without the target-practice menus.
    engine::Ref<GameView> view;

private:
    void showWinOrLose() const;
    void BindPracticeView(engine::Ref<engine::Object> root);

    engine::Ref<CsGameView> csGameView;
};
