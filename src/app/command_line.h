#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/window.h"

namespace CLI {
class App;
}

/// The options of one of the project's programs, so that all of them take the same forms and complain alike.
/// Each option is bound to a variable that must outlive `Parse`, and keeps its value when it is not given.
class CommandLine {
public:
    static constexpr int kUsageExitCode = 2;

    /// Has "--help" and "--version" from the start.
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    /// `kind` is what the help calls the value: "DIR".
    void AddText(const std::string& name, const std::string& kind, std::string& value, const std::string& help);
    void AddTexts(const std::string& name, const std::string& kind, std::vector<std::string>& values,
                  const std::string& help);
    void AddNumber(const std::string& name, const std::string& kind, std::uint64_t& value, const std::string& help);
    /// Empty unless it is given.
    void AddNumber(const std::string& name, const std::string& kind, std::optional<std::uint64_t>& value,
                   const std::string& help);
    /// "--window WxH".
    void AddWindowSize(engine::Window::Options& window);

    /// Gives an exit code if the program is to end here: 0 after the help or the version, and kUsageExitCode after
    /// a complaint and a usage line on standard error.
    std::optional<int> Parse(int argc, char** argv);
    /// For a mistake that only the program can see: writes the complaint and the usage line, and gives the code.
    int Refuse(const std::string& complaint) const;

private:
    std::unique_ptr<CLI::App> parser;
};
