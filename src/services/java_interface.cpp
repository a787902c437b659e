/*
 * Passes messages as JSON text to a native side that can be replaced. JavaInterface puts the class
 * name in front of a message's own fields and hands the text to the current NativeClass. The
 * desktop's class picks its action by that name.
 */
#include "services/java_interface.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "services/sdk/event_journal.h"

namespace {

std::string NameOf(JavaClassName name) {
    // The order must be that of JavaClassName, whose value is the index: GetUUID is 1. A value
    // past the end makes at() throw.
    constexpr std::array kNames = {"LumRecordLevelInfo", "GetUUID", "JavaSafeQuit"};
    return kNames.at(static_cast<std::size_t>(name));
}

/// On a desktop the platform layer answers for the native side.
class DesktopNativeClass final : public NativeClass {
public:
    std::string CallJavaMethed(std::string_view json) override {
        // Text that is not JSON, or that has no className, throws here.
        const auto className = nlohmann::json::parse(json).at("className").get<std::string>();
        if (className == NameOf(JavaClassName::GetUUID)) return engine::Device::UniqueId();

        if (className == NameOf(JavaClassName::JavaSafeQuit)) {
            engine::Application::Quit();
        } else if (className == NameOf(JavaClassName::LumRecordLevelInfo)) {
            EventJournal::Record("native", "message", className, {{"json", std::string(json)}});
        } else {
            throw std::invalid_argument("the native side knows no message " + className);
        }
        return {};
    }
};

}  // namespace

JavaDataBase::JavaDataBase(JavaClassName name) : className(NameOf(name)) {}

namespace {
// Not owned: a face that is set must last until it is replaced or reset with null.
NativeClass* replacement = nullptr;
}

NativeClass& JavaInterface::JavaFace() {
    static DesktopNativeClass desktop;
    return replacement ? *replacement : desktop;
}

void JavaInterface::SetJavaFace(NativeClass* face) {
    replacement = face;
}

std::string JavaInterface::CallJavaMethed(const JavaDataBase& data) {
    EventParameters fields = data.Fields();
    fields.insert(fields.begin(), {"className", data.className});
    return JavaFace().CallJavaMethed(ToJsonObject(fields));
}
