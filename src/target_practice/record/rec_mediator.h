#pragma once

#include <string>

#include "framework/facade/facade.h"

class RecView;

namespace QV::Record {
class WatchMatchImporter;
}

/// The record screen's mediator: it lists the records once the screen is up, plays the one whose card is pressed,
/// and plays the record of an envelope that the video harness names ("recs"). A record is played as a
/// target-practice battle in watch mode, with the record's equipment and level.
class RecMediator : public Mediator {
public:
    RecMediator(std::string name, engine::Ref<engine::Object> root);

    std::vector<std::string_view> ListNotificationInterests() const override;
    void HandleNotification(const Notification& notification) override;

private:
    /// Reads the record inside an envelope off the main thread; a damaged envelope is left with a warning, and the
    /// harness on "Global" hears of it.
    void readScreenData(const std::string& path);
    void StartWatching();

    engine::Ref<RecView> view;
    QV::Record::WatchMatchImporter& importer;
};
