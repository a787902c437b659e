/*
 * Gives service tests their own settings and a readable view of the event journal. The journal
 * holds one JSON object a line, and its entries become plain strings that a test can compare
 * whole.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "services/sdk/event_journal.h"
#include "support/game/game_test.h"

using Json = nlohmann::ordered_json;
using Texts = std::vector<std::string>;

class ServicesTest : public support::GameTest {
protected:
    void Configure(const Json& settings) {
        dataFolder.Write("settings.json", settings.dump());
        engine::Settings::Reload();
    }

    /// What has been reported since the last call, an entry a line: "service call name parameters".
    Texts TakeReports() {
        const std::string path = dataFolder / EventJournal::kFile;
        Texts reports;
        for (const std::string& line : engine::Split(engine::Files::Read(path).value_or(""), '\n')) {
            if (line.empty()) continue;
            Json entry = Json::parse(line);
            // The time differs between runs and would defeat exact comparison.
            entry.erase("time");
            std::string text;
            // Strings go in without quotes and other values as JSON, in file order: "analytics",
            // "event" and "app_open" become "analytics event app_open".
            for (const Json& field : entry) text += ' ' + (field.is_string() ? field.get<std::string>() : field.dump());
            reports.push_back(text.substr(1));
        }
        // Makes the next call start from nothing.
        engine::Files::Remove(path);
        return reports;
    }
};
