/*
 * Starts a child with pipes for its standard input and output, and talks to it line by line. Wait
 * closes the input, reaps the child and stores its exit code; from then on Wait answers from that
 * code and Signal does nothing, so a process id that the system has given away again is not
 * touched. Run puts these steps together for a program that needs no input.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "support/temp_folder.h"

namespace support {
namespace {

// Applies the changes in order to a copy of our own environment, so the later of two for one name
// wins. "A=" sets an empty value, while "A" has no equals sign, makes `name` equal to `change`,
// and just removes.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(name + '='); });
        if (name != change) variables.push_back(change);
    }
    return variables;
}

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is what
// the spawn call stops at.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments, const Options& options) {
    // Writing to a child that has died must fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);

    int toChild[2], fromChild[2];
    // O_CLOEXEC keeps these descriptors out of the child; the copies made on 0 and 1 stay open
    // there. A child that inherited the writing end of its own input would never see that input
    // end.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    if (!options.errorFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    const int failure = posix_spawnp(&id, arguments.at(0).c_str(), &actions, nullptr, Pointers(arguments).data(),
                                     Pointers(EnvironmentWith(options.environment)).data());
    posix_spawn_file_actions_destroy(&actions);
    // We must let go of the child's ends: while we held the writing end of its output, ReadLine
    // would never meet the end.
    close(toChild[0]);
    close(fromChild[1]);
    if (failure != 0) throw std::runtime_error("cannot start " + arguments[0]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

Process::~Process() {
    // The kill comes first, since a child that does not stop at the end of its input would keep
    // Wait waiting.
    Signal(SIGKILL);
    Wait();
    std::fclose(output);
}

bool Process::WriteLine(const std::string& line) {
    return input && std::fputs((line + '\n').c_str(), input) >= 0 && std::fflush(input) == 0;
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    for (int letter = std::fgetc(output); letter != '\n'; letter = std::fgetc(output)) {
        // A last line without a line end is still given; the call after it gives nothing.
        if (letter == EOF) return line.empty() ? std::nullopt : std::optional(line);
        line += static_cast<char>(letter);
    }
    return line;
}

void Process::CloseInput() {
    if (input) std::fclose(input);
    input = nullptr;
}

void Process::Signal(int signal) const {
    if (!exitCode) kill(id, signal);
}

int Process::Wait() {
    if (exitCode) return *exitCode;
    CloseInput();
    int status = 0;
    waitpid(id, &status, 0);
    // A child ended by SIGKILL, which is 9, gives 137.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *exitCode;
}

Finished Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    const TempFolder folder;
    Process process(arguments, {environment, folder / "errors"});
    process.CloseInput();
    std::string output;
    while (const std::optional<std::string> line = process.ReadLine()) output += *line + '\n';
    // Braces evaluate from left to right, so the child has ended before its errors are read.
    return {process.Wait(), output, folder.Read("errors")};
}

std::string Built(const std::string& name) {
    // Test programs stand one folder below the build's own.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

}  // namespace support
