#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// The log. It goes to standard error, and may be written from any thread.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// For what should not happen: normal play logs no error.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(Level level, std::string_view text);

    /// Errors logged since the process started.
    static int ErrorCount();
    /// Takes the place of standard error; an empty sink restores it. A sink must not log.
    static void SetSink(Sink sink);

    /// Hears every line besides the sink, on the thread that logs it, until `Unlisten`. A listener must not log.
    static int Listen(Sink listener);
    static void Unlisten(int id);
};

}  // namespace engine
