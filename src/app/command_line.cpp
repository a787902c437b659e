/*
 * Wraps CLI11 so that a program declares its options by binding variables to them and then parses
 * once. The Add methods only register an option; the parser writes to the bound variables while
 * Parse runs. Parse turns the outcome into an optional exit code, and an error goes on to Refuse,
 * which a program can also call itself after parsing.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <utility>

#include "engine/core/text.h"
#include "engine/platform/application.h"

namespace {

// Both limits are themselves allowed, and the error text is built from the same two constants.
constexpr int kSmallestWindowSide = 16;
constexpr int kLargestWindowSide = 8192;

// A text without exactly two parts counts as 0, which is under the minimum, so "540" and
// "540x960x2" end in the same error as a side that is too small or no number. The size test also
// comes before the indexing, so a missing part is not read. "540x960" gives 540 for index 0 and
// 960 for index 1.
int WindowSide(const std::vector<std::string>& sides, std::size_t index) {
    const int side = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
    if (side < kSmallestWindowSide || side > kLargestWindowSide) {
        throw CLI::ValidationError("--window", fmt::format("takes a size such as 540x960, each side from {} to {}",
                                                           kSmallestWindowSide, kLargestWindowSide));
    }
    return side;
}

// A CLI11 check gives an empty string to accept the text and a complaint to reject it. "42"
// passes, while "-1", "+5", "1.5" and an empty text do not. It looks at the characters only, not
// at how large the number is.
std::string DigitsOnly(const std::string& text) {
    const bool number = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    return number ? "" : "takes a whole number from 0 up";
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<CLI::App>(description, program)) {
    parser->set_help_flag("-h,--help", "Show this help");
    parser->set_version_flag("--version", program + ' ' + engine::Application::Version(), "Show the version");
}

CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

void CommandLine::AddText(const std::string& name, const std::string& kind, std::string& value,
                          const std::string& help) {
    parser->add_option(name, value, help)->type_name(kind);
}

void CommandLine::AddTexts(const std::string& name, const std::string& kind, std::vector<std::string>& values,
                           const std::string& help) {
    parser->add_option(name, values, help)->type_name(kind);
}

void CommandLine::AddNumber(const std::string& name, const std::string& kind, std::uint64_t& value,
                            const std::string& help) {
    parser->add_option(name, value, help)->type_name(kind)->check(DigitsOnly);
}

void CommandLine::AddNumber(const std::string& name, const std::string& kind, std::optional<std::uint64_t>& value,
                            const std::string& help) {
    parser->add_option(name, value, help)->type_name(kind)->check(DigitsOnly);
}

void CommandLine::AddWindowSize(engine::Window::Options& window) {
    // The lambda runs during parsing and keeps a reference to `window`, whereas the defaults in
    // the help are read from `window` right here, so set them before this call.
    const auto read = [&window](const std::string& text) {
        const std::vector<std::string> sides = engine::Split(text, 'x');
        window.width = WindowSide(sides, 0);
        window.height = WindowSide(sides, 1);
    };
    const std::string help = fmt::format("The window's size (default {}x{})", window.width, window.height);
    parser->add_option_function<std::string>("--window", read, help)->type_name("WxH");
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answered) {
        return parser->exit(answered);
    } catch (const CLI::ParseError& error) {
        return Refuse(error.what());
    }
}

int CommandLine::Refuse(const std::string& complaint) const {
    std::string usage = parser->get_name();
    for (const CLI::Option* option : std::as_const(*parser).get_options()) {
        // A flag expects no items and is shown by its name alone, as " [--fullscreen]"; an option
        // with a value also shows its kind, as " [--window WxH]".
        const bool takesValue = option->get_items_expected() > 0;
        usage += fmt::format(" [{}{}]", option->get_name(), takesValue ? ' ' + option->get_type_name() : "");
    }
    fmt::print(stderr, "{}: {}\nUsage: {}\n", parser->get_name(), complaint, usage);
    return kUsageExitCode;
}
