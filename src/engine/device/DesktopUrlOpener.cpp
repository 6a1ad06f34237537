/*
 * Spawns the opener program with the address as its one argument and lists the process until it
 * can be reaped. Open gives the verdict itself only when the spawn fails; otherwise repeated calls
 * of Poll settle it from the exit status or the deadline.
 */
#include "engine/device/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Vorlen::inline Engine {

DesktopUrlOpener::DesktopUrlOpener(std::string program, double verdictSeconds)
    : program(std::move(program)), verdictSeconds(verdictSeconds) {}

void DesktopUrlOpener::Open(const std::string& url, Verdict verdict) {
    const char* arguments[] = {program.c_str(), url.c_str(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        Log::Warning("Can't open {0}: there is no {1}", url, program);
        return verdict(false);
    }
    started.push_back({process, url, Time::Real() + verdictSeconds, std::move(verdict)});
}

void DesktopUrlOpener::Poll() {
    // A verdict may open another address, so they are given once the list is settled.
    std::vector<std::pair<Verdict, bool>> given;
    std::erase_if(started, [&](Started& opener) {
        int status = 0;
        const bool ended = waitpid(opener.process, &status, WNOHANG) == opener.process;
        // A process that outlives its deadline stays listed with an empty verdict, so that a later
        // call still reaps it. With 1.5 seconds, an exit with status 3 after 0.2 gives false, and
        // one still running at 1.5 gives true.
        if (!opener.verdict || (!ended && Time::Real() < opener.verdictTime)) return ended;
        const bool opened = !ended || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (!opened) Log::Warning("Can't open {0}: {1} found nothing to open it with", opener.url, program);
        given.emplace_back(std::exchange(opener.verdict, {}), opened);
        return ended;
    });
    for (auto& [verdict, opened] : given) verdict(opened);
}

}  // namespace Vorlen::inline Engine
