#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>
#include <chrono>
#include <fstream>
#include <thread>

#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"

namespace Vorlen::Testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int Requests = 20;
constexpr int Battles = 50;
/// The first battles load what they meet for the first time: opponents, rewards and windows.
constexpr int WarmUpBattles = 20;
/// The battles are drawn less often, so that fifty of them take minutes, not hours.
constexpr int FramesPerPictureInBattles = 10;

double MegabytesInUse() {
    std::ifstream status("/proc/self/statm");
    size_t pages = 0, resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

/// What the heap holds for the program, in every arena: unlike the resident size, free pages the heap keeps do not
/// count.
double HeapMegabytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void CopyContent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

struct Figures {
    double firstStartSeconds = 0;
    double startSeconds = 0;
    double meanRoundTripFrames = 0;
    double worstRoundTripFrames = 0;
    double megabytesAboveBareWindow = 0;
    double megabytesGrownInBattles = 0;
    double heapMegabytesGrownInBattles = 0;
};

/// The whole client against the local server, on a new device.
class Game : public GameTest {
public:
    /// As on a screen at 60 Hz, a frame of the download moves the game's clock by a 60th of a second too.
    Game() {
        log.Allow("");
        offlineFrame = std::chrono::duration<double>(FrameSeconds);
    }

    std::filesystem::path ContentFolder() const { return Device::DataFolder() / "Bundles"; }

    /// On a new device, from the launch to the terms, which it then agrees to.
    double FirstStart() {
        playedSeconds = 0;
        Launch();
        driver.WaitUntil([] { return IsUsable(TopWindow(), "TermsOfService"); }, "the terms");
        const double seconds = playedSeconds;
        driver.Tap("TermsOfService/Agree");
        driver.Tap("TermsOfService/Ok");
        EnterMainMenu();
        return seconds;
    }

    Figures Measure(const std::filesystem::path& content) {
        Figures figures;
        // A window that has shown a picture, as any program on a screen has before it shows its own. The local
        // server runs in this process too, and holds the content and the players.
        Graphics::Current().Blit(std::make_shared<Texture>("bare", 1, 1), nullptr, nullptr);
        window.Present();
        server.Start();
        const double bareWindowAndServer = MegabytesInUse();
        CopyContent(content, ContentFolder());

        playedSeconds = 0;
        // Under callgrind, the instructions of the start go to a file of their own; with --instr-atstart=no, only they
        // are counted, and what comes before runs faster.
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
        Launch();
        AgreeToTheTermsAtTheLogin();
        driver.WaitUntil([] { return IsUsable(TopWindow()); }, "the main menu");
        CALLGRIND_DUMP_STATS_AT("start_to_main_menu");
        figures.startSeconds = playedSeconds;
        EnterMainMenu();
        MeasureRoundTrips(figures);

        framesPerPicture = FramesPerPictureInBattles;
        double warm = 0, warmHeap = 0, most = 0;
        for (int battle = 0; battle < Battles; ++battle) {
            FightALadderBattle();
            if (battle + 1 == WarmUpBattles) {
                warm = MegabytesInUse();
                warmHeap = HeapMegabytesInUse();
            }
            most = std::max(most, MegabytesInUse());
        }
        figures.megabytesGrownInBattles = MegabytesInUse() - warm;
        figures.heapMegabytesGrownInBattles = HeapMegabytesInUse() - warmHeap;
        figures.megabytesAboveBareWindow = most - bareWindowAndServer;
        return figures;
    }

private:
    void TestBody() override {}

    static bool IsUsable(const std::string& window, std::string_view awaited) {
        return window == awaited && !Services::EventSystemControl().IsBlocked();
    }
    /// The daily rewards open over the main menu at the start.
    static bool IsUsable(const std::string& window) {
        return IsUsable(window, "MainMenu") || IsUsable(window, "DailyRewards");
    }

    /// As the game does in each frame on a screen.
    void Draw() {
        Graphics::Current().Render();
        window.Present();
    }

    void EndFrame() override {
        if (++frames % framesPerPicture == 0) Draw();
    }

    void PlayFrame() override {
        const Clock::time_point start = Clock::now();
        const double before = clock.Real();
        GameTest::PlayFrame();
        playedSeconds += std::max({clock.Real() - before, FrameSeconds, SecondsSince(start)});
    }

    /// Each frame at its real length, so that the network's threads have the time that they would have.
    void MeasureRoundTrips(Figures& figures) {
        for (int request = 0; request < Requests; ++request) {
            bool answered = false;
            Services::ServerAPIClient().GetPersonalData().Always(this, [&answered] { answered = true; });
            int frames = 0;
            for (; !answered; ++frames) {
                const Clock::time_point start = Clock::now();
                RunFrame(FrameSeconds);
                Draw();
                std::this_thread::sleep_until(start + std::chrono::duration<double>(FrameSeconds));
            }
            figures.meanRoundTripFrames += static_cast<double>(frames) / Requests;
            figures.worstRoundTripFrames = std::max(figures.worstRoundTripFrames, static_cast<double>(frames));
        }
    }

    void FightALadderBattle() {
        for (const char* button : {"MainMenu/Arena", "ArenaWindow/FindOpponent", "EnemySelection/Opponent#0/Fight"}) {
            driver.Tap(button);
        }
        if (Driver::TryFind("empty_ability_slot_0")) {
            driver.Tap("empty_ability_slot_0");
            driver.Tap("ability_selection_slot_0");
        }
        driver.Tap("BattlePrepare/Fight");
        BattlePlayer(driver).PlayToEnd();
        for (Settle(); TopWindow() != "MainMenu"; Settle()) driver.Press(Key::Back);
        // Every line is allowed, so none need be kept; the lines of fifty battles are no part of the game's memory.
        log.Take("");
    }

    double playedSeconds = 0;
    int frames = 0;
    int framesPerPicture = 1;
};

/// Runs `work` in a process of its own, so that nothing stays cached from an earlier game.
Figures InAProcessOfItsOwn(const std::function<Figures()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("Cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        const Figures figures = work();
        const ssize_t written = write(pipe[1], &figures, sizeof figures);
        _exit(written == sizeof figures ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(pipe[1]);
    Figures figures;
    const ssize_t read = ::read(pipe[0], &figures, sizeof figures);
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (read != sizeof figures || status != 0) throw std::runtime_error("The game failed");
    return figures;
}

/// From the first launch to the terms, from a later launch to the main menu with the content in place, a request's
/// round trip on loopback, and the memory above that of a bare window, also over many battles.
void WholeGame(benchmark::State& state) {
    const TemporaryFolder content;
    const std::filesystem::path kept = content / "Bundles";
    // A new device has compiled no program yet. The graphics driver keeps what it compiles in a cache of its own,
    // which the later start then finds, as on a device.
    const TemporaryFolder driverCache;
    setenv("XDG_CACHE_HOME", driverCache.Path().c_str(), 1);
    Log::SetConsoleLevel(std::nullopt);
    Figures figures;
    for (auto _ : state) {
        const Figures first = InAProcessOfItsOwn([&kept] {
            Game game;
            const Figures figures{.firstStartSeconds = game.FirstStart()};
            CopyContent(game.ContentFolder(), kept);
            return figures;
        });
        figures = InAProcessOfItsOwn([&kept] { return Game().Measure(kept); });
        figures.firstStartSeconds = first.firstStartSeconds;
    }
    state.counters["first_start_to_terms_s"] = figures.firstStartSeconds;
    state.counters["start_to_main_menu_s"] = figures.startSeconds;
    state.counters["round_trip_frames"] = figures.meanRoundTripFrames;
    state.counters["round_trip_frames_at_most"] = figures.worstRoundTripFrames;
    state.counters["MB_above_a_bare_window"] = figures.megabytesAboveBareWindow;
    state.counters["MB_grown_in_battles_21_to_50"] = figures.megabytesGrownInBattles;
    state.counters["heap_MB_grown_in_battles_21_to_50"] = figures.heapMegabytesGrownInBattles;
}
BENCHMARK(WholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Vorlen::Testing
