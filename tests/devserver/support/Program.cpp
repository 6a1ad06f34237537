/*
 * Starts a program with its own environment and with both output streams going to one file, then
 * follows it by reading that file and asking for its exit. The waits poll: they look whether the
 * process has ended, read what is new, and pause. `status` is filled once, when the process is
 * reaped, and from then on no signal is sent to its number, which the system may give to another
 * process.
 */
#include "devserver/support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/scene/BuiltInResources.h"

namespace Vorlen::Testing {

namespace {

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is how
// posix_spawn finds the end of a list.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Program::Program(const std::string& name, const std::filesystem::path& home, const std::string& storageUrl,
                 std::vector<std::string> arguments, const std::string& display) {
    arguments.insert(arguments.begin(), ApplicationFolder() / "bin" / name);
    // This list is the program's whole environment; nothing else is inherited from the test.
    std::vector<std::string> environment{Format("XDG_DATA_HOME={0}", home / "data"),
                                         Format("XDG_CONFIG_HOME={0}", home / "config"),
                                         "VORLEN_STORAGE_URL=" + storageUrl};
    // Under a sanitizer the program keeps the test's options, such as the leaks of other libraries to pass over.
    for (const char* option : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        if (const char* value = std::getenv(option)) environment.push_back(Format("{0}={1}", option, value));
    }
    if (display.empty()) {
        environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    } else {
        environment.insert(environment.end(), {"SDL_VIDEODRIVER=x11", "DISPLAY=" + display});
    }
    // The file has to exist before the spawn, since it is opened there without O_CREAT.
    Files::Replace(folder / "output", "");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_APPEND, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawn returns its error number and does not promise to set errno.
    const int error = posix_spawn(&process, arguments.front().c_str(), &actions, nullptr, PointersTo(arguments).data(),
                                  PointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::system_error(error, std::generic_category(), name);
}

Program::~Program() {
    if (status) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

std::string Program::Output() const {
    return Files::Read(folder / "output");
}

std::string Program::WaitForLine(std::string_view text) {
    while (true) {
        // Asked before the output is read: a program that ends in between is caught in the next
        // round, so its last lines are not missed.
        const bool hasEnded = HasEnded();
        const std::string output = Output();
        // Only complete lines are looked at; an unfinished one waits for its newline. `bytesRead`
        // moves past lines that do not match too, so a later wait does not find them.
        for (size_t end; (end = output.find('\n', bytesRead)) != output.npos;) {
            const std::string line = output.substr(bytesRead, end - bytesRead);
            bytesRead = end + 1;
            if (line.find(text) != line.npos) return line;
        }
        if (hasEnded) throw std::runtime_error(Format("The program ended without '{0}':\n{1}", text, output));
        Pause(text);
    }
}

int Program::Wait() {
    while (!HasEnded()) Pause("the end");
    return *status;
}

int Program::End(int signal) {
    Signal(signal);
    return Wait();
}

void Program::Signal(int signal) {
    if (!HasEnded()) kill(process, signal);
}

bool Program::HasEnded() {
    if (int ending = 0; !status && waitpid(process, &ending, WNOHANG) == process) {
        // Exit code 2 gives 2, and death by SIGKILL gives -9.
        status = WIFEXITED(ending) ? WEXITSTATUS(ending) : -WTERMSIG(ending);
    }
    return status.has_value();
}

void Program::Pause(std::string_view awaited) {
    using namespace std::chrono;
    // The five minutes count from the construction and are shared by all waits on this program.
    if (steady_clock::now() > started + 5min)
        throw std::runtime_error(Format("No '{0}' after:\n{1}", awaited, Output()));
    std::this_thread::sleep_for(10ms);
}

}  // namespace Vorlen::Testing
