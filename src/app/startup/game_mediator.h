#pragma once

#include "data/data_core.h"
#include "framework/facade/facade.h"
#include "framework/sound/mute_type.h"

class CsGameView;
struct ProChallengeData;

/// What the mediator asks of a main view for target practice.
class ILevelListView {
public:
    using Start = std::function<void(int id)>;

    virtual void showLevels(std::vector<const ProChallengeData*> levels, Start practice, Start combat) = 0;

protected:
    ~ILevelListView() = default;
};

/// Decides, on "ready", what the menus show: the result of the last battle, the level map or the main panel.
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

    // Each gives the mute mask with its bit flipped, and stores nothing.
    static QV::Sound::MuteType SwitchBgm();
    static QV::Sound::MuteType SwitchSound();

    /// The menu root has none.
    engine::Ref<ILevelListView> view;

private:
    void showWinOrLose() const;

    engine::Ref<CsGameView> csGameView;
};
