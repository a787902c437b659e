/*
 * Draws the developer overlays over the running game: a log console, a frame-rate label and a
 * test-group label. The console's listener only stores lines under a mutex; on the next update
 * they are taken out, sorted into lists by level, written to a file if they are errors, and drawn.
 * Each overlay keeps its own `DevGui` and asks for its controls again every frame between `Begin`
 * and `End`. The components are attached after a scene load to the object tagged "Global", and
 * repeated loads find the existing ones instead of adding more.
 */
#include "tools/debug_overlays.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core.h"
#include "framework/detect_hardware.h"
#include "framework/device_info.h"
#include "framework/framerate_controller.h"
#include "services/contrast_test.h"

namespace kestrix {
namespace {

constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
/// The newest entries that a list shows.
constexpr std::size_t kShownEntries = 200;
constexpr float kRowHeight = 150;
/// The lists share the band below the row of buttons, and leave the rest of the screen to the game.
constexpr float kListsHeight = 720;

std::string OnOff(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ShowLog::Describe(engine::Schema<ShowLog>&) {}

void ShowLog::OnCreate() {
    outpath = DeviceInfo::PersistRootPath() + "/outLog.txt";
    std::error_code error;
    // The file is appended to later, so removing it here makes it hold a single run. The
    // `error_code` form keeps a failed removal from throwing.
    std::filesystem::remove(outpath, error);
    // Only a root object asks to survive loads; under a parent, the console's lifetime is the
    // parent's.
    if (GetObject()->GetTransform()->Parent() == nullptr) GetObject()->SurviveLoads();
}

void ShowLog::OnEnable() {
    // The listener may run on another thread, so it copies the text and touches nothing but
    // `heard`. It captures `this`, which is why `OnDisable` has to remove it.
    listener = engine::Log::Listen([this](engine::Log::Level level, std::string_view text) {
        const std::lock_guard lock(heardMutex);
        heard.emplace_back(level, std::string(text));
    });
}

void ShowLog::OnDisable() {
    engine::Log::Unlisten(listener);
}

void ShowLog::HangleLog(std::string message, std::string stackTrace, engine::Log::Level type) {
    switch (type) {
        case engine::Log::Level::Error:
            // The two copies for the file must come before the moves below, which empty both
            // strings. Lines heard by the listener arrive with an empty stack, so each such error
            // writes its message and then a blank line.
            mWriteTxt.push_back(message);
            mWriteTxt.push_back(stackTrace);
            errorDatas.push_back(LogData::Init(std::move(message), std::move(stackTrace)));
            break;
        case engine::Log::Level::Warning:
            warningDatas.push_back(LogData::Init(std::move(message), std::move(stackTrace)));
            break;
        case engine::Log::Level::Info:
            logDatas.push_back(LogData::Init(std::move(message), std::move(stackTrace)));
            break;
    }
}

void ShowLog::Update() {
    std::vector<std::pair<engine::Log::Level, std::string>> lines;
    {
        // Swapping keeps the lock short and frees it before any line is handled.
        // `WriteQueuedLines` can log an error itself; with the lock still held, a listener called
        // on this thread would try to take the same mutex twice.
        const std::lock_guard lock(heardMutex);
        lines.swap(heard);
    }
    for (auto& [level, text] : lines) HangleLog(std::move(text), "", level);
    if (!errorDatas.empty()) WriteQueuedLines();
    Draw();
}

void ShowLog::WriteQueuedLines() {
    // Writes from the front of the queue and erases a line only after its file has closed without
    // error, so a failed line keeps its place and the order holds. Closing before the check
    // matters, because buffered text may fail only when it is flushed.
    while (!mWriteTxt.empty()) {
        std::ofstream file(outpath, std::ios::app | std::ios::binary);
        file << mWriteTxt.front() << '\n';
        file.close();
        // The error logged here is heard by this console too and queues two more lines. Logging it
        // on every failed frame would make the queue grow by itself.
        if (!file) {
            // Told once; the line waits for the next frame, and later failures are quiet until a write succeeds.
            if (!writeFailed) engine::Log::Error("The log file {} cannot be written", outpath);
            writeFailed = true;
            return;
        }
        writeFailed = false;
        mWriteTxt.erase(mWriteTxt.begin());
    }
}

// Adds only the rows that are new since the last call; `shownCount` is the number of entries
// already dealt with. With 250 entries and `shownCount` 0 it starts at index 50; when 10 more
// arrive it starts at max(250, 60) = 250 and adds those ten.
void ShowLog::DrawList(std::optional<engine::Ref<engine::Object>>& list, const std::vector<LogData>& entries,
                       std::size_t& shownCount, QV::Test::GuiRect rect, engine::Color color) {
    if (!list) {
        const auto loaded = engine::Resources::Load<engine::Template>("Dev/LogList");
        list = engine::Instantiate(loaded->Root(), gui.Root());
        QV::Test::DevGui::Place(*list, rect);
    }
    (*list)->SetActive(true);
    QV::Test::DevGui::Place(*list, rect);
    const auto content = (*list)->GetTransform()->Find("Content");
    // Fewer entries than were shown means the list has been cleared, so the old rows go and
    // counting starts again from zero.
    if (entries.size() < shownCount) {
        for (const auto& child : content->Children()) engine::Destroy(child->GetObject());
        shownCount = 0;
    }
    const auto label = engine::Resources::Load<engine::Template>("Dev/Label");
    for (std::size_t i = std::max(shownCount, entries.size() > kShownEntries ? entries.size() - kShownEntries : 0);
         i < entries.size(); ++i) {
        for (const std::string* text : {&entries[i].output, &entries[i].stack}) {
            // The pointer comparison limits the skip to the stack: an empty message still gets its
            // row.
            if (text->empty() && text == &entries[i].stack) continue;
            const auto node = engine::Instantiate(label->Root(), content);
            QV::Test::DevGui::Place(node, {0, 0, rect.width - 32, 44});
            const auto line = node->GetComponent<engine::Text>();
            line->SetText(*text);
            line->SetColor(color);
            line->SetFontSize(28);
        }
    }
    // The view is moved only when entries were added or cleared, so a position scrolled to by hand
    // stays while the log is quiet.
    if (entries.size() != shownCount) {
        shownCount = entries.size();
        if (const auto view = (*list)->GetComponent<engine::ScrollView>()) view->SetVerticalPosition(0);
    }
}

void ShowLog::Draw() {
    gui.Begin();
    if (gui.Button({0, 0, 150, kRowHeight}, ">>Debug设置")) open = !open;
    if (open) {
        if (gui.Button({150, 0, 150, kRowHeight}, "清理")) {
            logDatas.clear();
            errorDatas.clear();
            warningDatas.clear();
        }
        // The caption carries the state and is part of the button's identity in `DevGui`, so the
        // True and False forms are two controls, and `End` hides the one not asked for.
        if (gui.Button({300, 0, 200, kRowHeight}, "显示log日志:" + OnOff(showLog))) {
            showLog = !showLog;
            open = false;
        }
        if (gui.Button({500, 0, 200, kRowHeight}, "显示error日志:" + OnOff(showError))) {
            showError = !showError;
            open = false;
        }
        if (gui.Button({700, 0, 200, kRowHeight}, "显示warning日志:" + OnOff(showWarning))) {
            showWarning = !showWarning;
            open = false;
        }
    }
    gui.End();

    // Visible lists split the band evenly. With two of them each gets 720 / 2 = 360: the first
    // starts at y = 160, the second at 520, and both are drawn 350 high. With none, the test
    // avoids a division by zero.
    const int shown = int(showLog) + int(showError) + int(showWarning);
    const float top = kRowHeight + 10, height = shown ? kListsHeight / static_cast<float>(shown) : 0;
    float y = top;
    // `y` moves on only for a visible list, so a hidden one leaves no gap. A hidden list keeps its
    // rows and its count, and is brought up to date when shown again.
    const auto place = [&](bool visible, std::optional<engine::Ref<engine::Object>>& list,
                           const std::vector<LogData>& entries, std::size_t& count, engine::Color color) {
        if (visible) {
            DrawList(list, entries, count, {20, y, 1040, height - 10}, color);
            y += height;
        } else if (list) {
            (*list)->SetActive(false);
        }
    };
    place(showLog, uiLog, logDatas, logShown, engine::kWhite);
    place(showError, uiError, errorDatas, errorShown, engine::kRed);
    place(showWarning, uiWarning, warningDatas, warningShown, kYellow);
}

}  // namespace kestrix

namespace nudra {

void FPSCtrl::Describe(engine::Schema<FPSCtrl>& schema) {
    schema.Field("targetRate", &FPSCtrl::targetRate);
}

void FPSCtrl::OnCreate() {
    engine::Application::SetTargetFrameRate(60);
    if (const auto controller = GetComponent<FramerateController>()) {
        // A rate of zero is not taken over; `targetRate` then stays as it is and `Update` asks the
        // controller again each frame while it is zero.
        if (controller->ShootRate > 0) targetRate = controller->ShootRate;
        controller->targetRateAnnounced.Add(this, [this](int rate) { targetRate = rate; });
    }
}

void FPSCtrl::Start() {
    m_FpsNextPeriod = engine::Time::RealNow() + fpsMeasurePeriod;
}

void FPSCtrl::Update() {
    // The engine configuration, with the rate, is read after this component is made.
    if (targetRate == 0) {
        if (const auto controller = GetComponent<FramerateController>()) targetRate = controller->ShootRate;
    }
    ++m_FpsAccumulator;
    if (engine::Time::RealNow() > m_FpsNextPeriod) {
        // Frames divided by the period in seconds: 31 frames in 0.5 s give 62.
        m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        // Stepping from the planned end, not from the current time, keeps the late part of a frame
        // from adding up as drift.
        m_FpsNextPeriod += fpsMeasurePeriod;
    }
    constexpr const char* kTiers[] = {"LowEnd", "MiddleEnd", "HighEnd"};
    // The performance value is used directly as an index, so the order and number of `kTiers` must
    // match that enum. Until the hardware is known the tier is left blank.
    const char* tier = Core::hardware ? kTiers[static_cast<int>(Core::hardware->performance())] : "";
    gui.Begin();
    gui.Label({100, 100, 280, 120}, fmt::format("fps:{} t:{} A:{}", m_CurrentFps, targetRate, tier), engine::kRed);
    gui.End();
}

}  // namespace nudra

void ShowABTestCtrl::Describe(engine::Schema<ShowABTestCtrl>&) {}

void ShowABTestCtrl::Update() {
    // Nothing here sets the flag back, so the label stays after the fingers lift.
    if (engine::Input::TouchCount() > 2) mShowGui = true;
    gui.Begin();
    if (mShowGui) {
        // With no stored group the default -1 comes back; neither it nor 0 passes the test below,
        // so nothing is drawn.
        const int group = engine::Preferences::GetInt(kestrix::ContrastTest::CONTRAST_TEST_KEY(), -1);
        if (group > 0) gui.Label({0, 0, 200, 100}, fmt::format("version:{}", group), engine::kWhite, 30);
    }
    gui.End();
}

namespace QV::Test {

void ShowDevOverlays() {
    engine::Scenes::loaded.Add([](const std::string&, engine::SceneMode) {
        const auto global = engine::FindWithTag("Global");
        if (!global) return;
        global->GetOrAddComponent<kestrix::ShowLog>();
        global->GetOrAddComponent<nudra::FPSCtrl>();
        global->GetOrAddComponent<ShowABTestCtrl>();
    });
}

}  // namespace QV::Test
