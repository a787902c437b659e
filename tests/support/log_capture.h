#pragma once

#include <mutex>
#include <string>

namespace support {

/// Takes the log for as long as it lives, for a test that expects a complaint.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// All lines so far, of every level.
    std::string Text() const;
    bool Contains(std::string_view words) const { return Text().find(words) != std::string::npos; }
    int Errors() const;

    /// Errors that any capture has taken since the process started.
    static int ExpectedErrors();

private:
    mutable std::mutex mutex;
    std::string text;
    int errors = 0;
};

}  // namespace support
