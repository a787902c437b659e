#pragma once

#include <string>
#include <string_view>

#include "services/sdk/event_parameters.h"

enum class JavaClassName { LumRecordLevelInfo, GetUUID, JavaSafeQuit };

/// A message to the native side.
struct JavaDataBase {
    explicit JavaDataBase(JavaClassName name);
    virtual ~JavaDataBase() = default;

    /// The fields that follow `className`.
    virtual EventParameters Fields() const { return {}; }

    std::string className;
};

/// The application's native side: one method that takes and returns text.
class NativeClass {
public:
    virtual ~NativeClass() = default;

    /// Throws for a message that it does not know.
    virtual std::string CallJavaMethed(std::string_view json) = 0;
};

/// The bridge to the native side.
class JavaInterface {
public:
    static constexpr std::string_view kClassName = "com.vexmoor.pellowdrift.JavaInterface";

    static NativeClass& JavaFace();
    /// Puts another native side in the desktop's place; null puts the desktop's back.
    static void SetJavaFace(NativeClass* face);
    /// `GetUUID` answers the device's id; `JavaSafeQuit` ends the application.
    static std::string CallJavaMethed(const JavaDataBase& data);
};
