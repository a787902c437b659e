#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// A child process whose standard input and output are ours. One that is still running at the end is killed.
class Process {
public:
    struct Options {
        /// "NAME=value" sets a variable, and "NAME" removes it.
        std::vector<std::string> environment;
        /// Where standard error goes. Empty: where ours goes.
        std::string errorFile;
    };

    /// The first argument is the program, which is looked for on the PATH.
    Process(const std::vector<std::string>& arguments, const Options& options);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// False if the process has stopped listening.
    bool WriteLine(const std::string& line);
    /// Without its line end; nothing once the output is closed.
    std::optional<std::string> ReadLine();
    void CloseInput();
    void Signal(int signal) const;
    /// Closes the input and waits. Gives the exit code, or 128 plus the signal that ended the process.
    int Wait();

private:
    pid_t id = 0;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    std::optional<int> exitCode;
};

struct Finished {
    int exitCode;
    std::string output;
    std::string errors;
};

/// Runs a program to its end, with no input.
Finished Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

/// The full path of something that the build made: `Built("marrowvane-drive")`.
std::string Built(const std::string& name);

}  // namespace support
