// Plays battles in bulk, for the soak and arm checks and for balancing. docs/determinism.md has the commands.

#include <fmt/core.h>
#include <sys/resource.h>

#include <charconv>
#include <climits>

#include "battle/support/BattleLab.h"
#include "battle/support/SampleBattles.h"
#include "engine/base/Files.h"

namespace Vorlen::Testing {
namespace {

constexpr int StoredBattles = 4;

/// Arguments that name no battles to play or no folder to use; its message says which.
struct UsageError : std::invalid_argument {
    using invalid_argument::invalid_argument;
};

/// In kilobytes.
long PeakMemory() {
    rusage usage;
    // The system keeps this as a high-water mark for the whole process, so it does not fall when a
    // battle is freed.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// One line for each battle, and a last one with the peak memory halfway and at the end.
bool Soak(BattleLab& lab, int firstSeed, int count) {
    bool agreed = true;
    long halfway = 0;
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        const auto battle = lab.Play(VariedBattle(lab.content, seed));
        std::string difference = battle->FirstDifference(*lab.Replay(battle->total.battleRecord));
        // A battle that ended without a result fails even when its replay agrees, and this text
        // replaces whatever difference was found.
        if (battle->total.endData.resultType == BattleResultType::Unknown) difference = "the end: there is no result";
        fmt::print("battle {} {} {}\n", seed, battle->Digest(),
                   difference.empty() ? "agrees" : "DIFFERS at " + difference);
        // Output to a pipe or a file is buffered, so without the flush a crash would lose the
        // lines of battles already played.
        std::fflush(stdout);
        agreed &= difference.empty();
        // Taken after the battle in the middle: with first seed 5 and count 10 that is seed 10,
        // the sixth battle. With count 1 it is the first battle, so the halfway figure still gets
        // set.
        if (seed == firstSeed + count / 2) halfway = PeakMemory();
    }
    fmt::print("memory {} {}\n", halfway, PeakMemory());
    return agreed;
}

std::filesystem::path StoredFile(const std::filesystem::path& folder, int seed) {
    return folder / Format("battle{0}.json", seed);
}

// Overwrites what Check compares against, so running it takes the present behaviour of battles as
// the expected one. It compares nothing itself and so returns true.
bool Store(BattleLab& lab, const std::filesystem::path& folder) {
    for (int seed = 0; seed < StoredBattles; ++seed) {
        const StoredBattle stored = StoredBattle::Of(*lab.Play(VariedBattle(lab.content, seed)));
        Files::Replace(StoredFile(folder, seed), ToJson(stored).Compact() + "\n");
    }
    return true;
}

StoredBattle ReadStored(const std::filesystem::path& folder, int seed) {
    try {
        return FromJson<StoredBattle>(Json::Parse(Files::Read(StoredFile(folder, seed))));
    } catch (const std::runtime_error& error) {
        // A UsageError makes main print the usage and exit with 2, which keeps an unreadable
        // folder apart from a battle that differs, which exits with 1.
        throw UsageError(Format("{0} holds no stored battles: {1}", folder.string(), error.what()));
    }
}

bool Check(BattleLab& lab, const std::filesystem::path& folder) {
    bool agreed = true;
    for (int seed = 0; seed < StoredBattles; ++seed) {
        const std::string difference = lab.Check(ReadStored(folder, seed));
        fmt::print("stored battle {} {}\n", seed, difference.empty() ? "agrees" : difference);
        agreed &= difference.empty();
    }
    return agreed;
}

void PrintWins(BattleLab& lab, std::string_view title, int count, const std::function<BattleStartData(int)>& battleOf) {
    int wins = 0, timeOuts = 0, stars = 0, shortOnes = 0;
    float seconds = 0;
    for (int seed = 0; seed < count; ++seed) {
        const BattleEndData end = lab.Play(battleOf(seed))->total.endData;
        wins += end.resultType == BattleResultType::Victory;
        timeOuts += end.reason == BattleObjectives::time_out;
        stars += end.starsCount;
        seconds += end.battleDuration;
        shortOnes += end.battleDuration < 60;
    }
    // Integer division drops the fraction: 2 wins in 3 battles print as 66%. The stars are divided
    // by at least 1, so a row without a win does not divide by zero.
    fmt::print("{:<32} {:3}% won  {:3}% timed out  {:3}% under a minute  {:3.0f} s  {:.1f} stars a win\n", title,
               100 * wins / count, 100 * timeOuts / count, 100 * shortOnes / count, seconds / count,
               static_cast<float>(stars) / std::max(wins, 1));
}

/// How autoplay fares with the starter deck, and with varied decks, at its opponent's level and above.
bool Balance(BattleLab& lab, int count) {
    LooseContent& content = lab.content;
    // The deck is that of the varied battle 4 * seed, so seeds 0, 1 and 2 borrow from battles 0, 4
    // and 8. The rest is the sample army at `level`.
    const auto variedArmy = [&](uint32_t level, int seed) {
        BattleParticipantData army = SampleArmy(content, level);
        army.battleDeck = VariedBattle(content, 4 * seed).playerData.battleDeck;
        return army;
    };
    for (const std::string fort : {"tutorial", "starter", "outpost", "camp", "bastion", "stronghold", "citadel"}) {
        // An attack with an empty army is built just to read the level of the fort's first
        // building, which the attackers' levels then follow. A fort needs at least one building
        // for this.
        const uint32_t level = AttackOn(content, fort, {}, 0).enemyData.buildings.front().level;
        PrintWins(lab, fort + ", starter deck", count,
                  [&](int seed) { return AttackOn(content, fort, SampleArmy(content, level), seed); });
        PrintWins(lab, fort + ", varied decks", count,
                  [&](int seed) { return AttackOn(content, fort, variedArmy(level, seed), seed); });
        PrintWins(lab, fort + ", three levels up", count,
                  [&](int seed) { return AttackOn(content, fort, variedArmy(level + 3, seed), seed); });
    }
    PrintWins(lab, "duel of starter decks", count,
              [&](int seed) { return Duel(SampleArmy(content, 0), SampleArmy(content, 0), seed); });
    PrintWins(lab, "duel of equal varied decks", count,
              [&](int seed) { return Duel(variedArmy(3, seed), variedArmy(3, seed), seed); });
    PrintWins(lab, "varied defences", count, [&](int seed) { return VariedBattle(content, 4 * seed + 1); });
    return true;
}

/// A whole word that spells a number from `least` up.
int NumberOf(std::string_view word, int least) {
    int number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // `stop` short of the end catches trailing text, as in 12x, while `error` catches an empty
    // word or a number too large for an int.
    if (error != std::errc() || stop != end || number < least) {
        throw UsageError(Format("'{0}' is no number from {1} to {2}", word, least, INT_MAX));
    }
    return number;
}

/// A folder that is there, or can be made.
std::filesystem::path FolderOf(const std::string& word, bool make) {
    std::error_code error;
    if (make) std::filesystem::create_directories(word, error);
    // A failure to create the folder raises nothing above; it shows here, because the folder is
    // then missing.
    if (!std::filesystem::is_directory(word, error)) throw UsageError(Format("'{0}' is no folder", word));
    return word;
}

/// Checks the arguments before any battle is played, and answers with the command that plays them.
std::function<bool(BattleLab&)> CommandOf(std::span<const std::string> words) {
    const auto is = [&](std::string_view command, size_t arguments) {
        // The command is itself one of the words, so `soak 0 10` has three words for two
        // arguments. The size is compared first, which keeps words[0] from being read when there
        // are none.
        return words.size() == arguments + 1 && words[0] == command;
    };
    if (is("soak", 2)) {
        const int firstSeed = NumberOf(words[1], 0);
        const int count = NumberOf(words[2], 1);
        // Soak loops up to firstSeed + count, which must fit in an int. Subtracting tests that
        // without overflowing.
        if (count > INT_MAX - firstSeed) throw UsageError(Format("the seeds run past {0}", INT_MAX));
        // The numbers are captured by value because main's vector of words is gone before the
        // command runs.
        return [=](BattleLab& lab) { return Soak(lab, firstSeed, count); };
    }
    if (is("store", 1)) return [folder = FolderOf(words[1], true)](BattleLab& lab) { return Store(lab, folder); };
    if (is("check", 1)) return [folder = FolderOf(words[1], false)](BattleLab& lab) { return Check(lab, folder); };
    if (is("balance", 1)) return [count = NumberOf(words[1], 1)](BattleLab& lab) { return Balance(lab, count); };
    throw UsageError(words.empty() ? "no command" : Format("no '{0}' with {1} arguments", words[0], words.size() - 1));
}

}  // namespace
}  // namespace Vorlen::Testing

int main(int argc, char** argv) {
    using namespace Vorlen::Testing;
    try {
        const auto command = CommandOf(std::vector<std::string>(argv + 1, argv + argc));
        // Built after the arguments have been accepted, so a usage error does not wait for the lab
        // to be set up.
        BattleLab lab;
        const bool passed = command(lab);
        for (const auto& [text, count] : lab.unexpectedErrors) fmt::print("ERROR, {} times: {}\n", count, text);
        return passed && lab.unexpectedErrors.empty() ? 0 : 1;
    } catch (const UsageError& error) {
        fmt::print(stderr,
                   "battle_lab: {}\nusage: battle_lab soak FIRST_SEED COUNT | store FOLDER | check FOLDER | "
                   "balance COUNT\n",
                   error.what());
        return 2;
    }
}
