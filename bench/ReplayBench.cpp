/*
 * Times vorlen-replay as a process of its own against a local server, then counts the instructions
 * of one more run under callgrind. ReplayDevice stores the battle record and replays it once while
 * it is built, so the timed runs find the content in place. The count follows the timed loop, so
 * the slow run under valgrind is not in the times.
 */
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>

#include "data/SharedData/Battle/BattleRecord.h"
#include "devserver/support/LocalServer.h"
#include "devserver/support/Program.h"
#include "engine/base/Files.h"
#include "engine/base/Serialisation.h"
#include "engine/scene/BuiltInResources.h"

namespace Vorlen::Testing {
namespace {

extern "C" char** environ;

/// A device whose last battle is the first stored one, with the content in place: a first replay downloads it.
class ReplayDevice {
public:
    ReplayDevice() {
        server.Start();
        Json stored = Json::Parse(Files::Read(std::filesystem::path(VORLEN_STORED_BATTLES) / "battle0.json"));
        // Only the "record" part of the stored battle is written, under the record type's name.
        Files::Replace(home / "data/vorlen" / Format("{0}.json", BattleRecord::TypeName), stored["record"].Compact());
        Replay();
    }

    // A failure throws, so a run that broke off early cannot pass for a fast one.
    void Replay() {
        Program replay("vorlen-replay", home.Path(), server->Url());
        if (replay.Wait() != 0) throw std::runtime_error("The replay failed: " + replay.Output());
    }

    /// What one replay costs under callgrind, or nothing without valgrind.
    std::optional<double> CountInstructions() {
        const std::filesystem::path counts = home / "callgrind.out";
        std::vector<std::string> arguments = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + counts.string(),
                                              "--log-file=" + (home / "valgrind.log").string(),
                                              (ApplicationFolder() / "bin/vorlen-replay").string()};
        std::vector<std::string> environment = {Format("XDG_DATA_HOME={0}", home / "data"),
                                                Format("XDG_CONFIG_HOME={0}", home / "config"),
                                                "VORLEN_STORAGE_URL=" + server->Url()};
        // The child gets just the variables listed here, not this process's whole environment, so
        // PATH has to be handed on.
        for (char** each = environ; *each; ++each) {
            if (std::string_view(*each).starts_with("PATH=")) environment.emplace_back(*each);
        }
        // The replay's result line is no row of the bench's table.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t process = 0;
        const int spawned = posix_spawnp(&process, "valgrind", &quiet, nullptr, Pointers(arguments).data(),
                                         Pointers(environment).data());
        posix_spawn_file_actions_destroy(&quiet);
        // posix_spawnp returns an error number instead of setting errno; after a failure there is
        // no child to wait for.
        if (spawned != 0) return std::nullopt;
        int status = 0;
        waitpid(process, &status, 0);
        std::ifstream file(counts);
        for (std::string line; std::getline(file, line);) {
            // The prefix has nine characters: "summary: 1234567" leaves "1234567". If more figures
            // follow, stod stops after the first.
            if (line.starts_with("summary: ")) return std::stod(line.substr(9));
        }
        // Also reached when the file is absent or has no such line; the row then has no
        // instruction counter.
        return std::nullopt;
    }

private:
    // The pointers lead into the strings themselves, so `texts` must outlive them unchanged. The
    // null at the end marks where the array stops, as posix_spawnp requires.
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    LocalServer server;
    TemporaryFolder home;
};

/// `vorlen-replay` of a stored battle, from its launch to its end, with the content already downloaded.
void ReplayOfAStoredBattle(benchmark::State& state) {
    ReplayDevice device;
    for (auto _ : state) device.Replay();
    if (const std::optional<double> instructions = device.CountInstructions()) {
        state.counters["instructions"] = *instructions;
    }
}
BENCHMARK(ReplayOfAStoredBattle)->Iterations(5)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Vorlen::Testing
