#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "tools/dev_gui.h"

namespace kestrix {

/// One entry of the log console.
struct LogData {
    std::string output;
    std::string stack;

    static LogData Init(std::string output, std::string stack) { return {std::move(output), std::move(stack)}; }
};

/// An on-screen log console that also appends every error to "outLog.txt" in the data folder. It lasts across scene
/// loads. Lines heard on other threads are shown on the main thread.
class ShowLog : public engine::Component {
public:
    static void Describe(engine::Schema<ShowLog>& schema);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// An error also queues two lines for the file, the message and the stack.
    void HangleLog(std::string message, std::string stackTrace, engine::Log::Level type);

    /// The lists as shown, and the lines still to be written.
    std::vector<LogData> logDatas, errorDatas, warningDatas;
    static inline std::vector<std::string> mWriteTxt;

private:
    void WriteQueuedLines();
    void Draw();
    void DrawList(std::optional<engine::Ref<engine::Object>>& list, const std::vector<LogData>& entries,
                  std::size_t& shownCount, QV::Test::GuiRect rect, engine::Color color);

    bool open = true;
    bool showLog = true, showError = true, showWarning = false;
    std::string outpath;

    std::mutex heardMutex;
    std::vector<std::pair<engine::Log::Level, std::string>> heard;
    int listener = 0;
    bool writeFailed = false;

    QV::Test::DevGui gui{*this};
    std::optional<engine::Ref<engine::Object>> uiLog, uiError, uiWarning;
    std::size_t logShown = 0, errorShown = 0, warningShown = 0;
};

}  // namespace kestrix

namespace nudra {

/// A frame-rate label: the frames of each half second, the rate the game aims at and the device's tier.
class FPSCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<FPSCtrl>& schema);

    static constexpr float fpsMeasurePeriod = 0.5f;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
    /// Set by the frame-rate controller on the same object.
    int targetRate = 0;

private:
    QV::Test::DevGui gui{*this};
};

}  // namespace nudra

/// Shows the player's A/B group once more than two fingers have touched the screen.
class ShowABTestCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<ShowABTestCtrl>& schema);

    void Update() override;

    bool mShowGui = false;

private:
    QV::Test::DevGui gui{*this};
};

namespace QV::Test {

/// Puts the three overlays on the start-up object "Global" as soon as it exists: the launch option of developers.
void ShowDevOverlays();

}  // namespace QV::Test
