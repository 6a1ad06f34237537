// Plays battles in bulk, for the soak and arm checks and for balancing. docs/determinism.md has the commands.

#include <fmt/core.h>
#include <sys/resource.h>

#include "battle/support/BattleLab.h"
#include "battle/support/SampleBattles.h"
#include "engine/base/Files.h"

namespace Vorlen::Testing {
namespace {

constexpr int StoredBattles = 4;

/// In kilobytes.
long PeakMemory() {
    rusage usage;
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
        if (battle->total.endData.resultType == BattleResultType::Unknown) difference = "the end: there is no result";
        fmt::print("battle {} {} {}\n", seed, battle->Digest(),
                   difference.empty() ? "agrees" : "DIFFERS at " + difference);
        std::fflush(stdout);
        agreed &= difference.empty();
        if (seed == firstSeed + count / 2) halfway = PeakMemory();
    }
    fmt::print("memory {} {}\n", halfway, PeakMemory());
    return agreed;
}

std::filesystem::path StoredFile(const std::filesystem::path& folder, int seed) {
    return folder / Format("battle{0}.json", seed);
}

bool Store(BattleLab& lab, const std::filesystem::path& folder) {
    for (int seed = 0; seed < StoredBattles; ++seed) {
        const StoredBattle stored = StoredBattle::Of(*lab.Play(VariedBattle(lab.content, seed)));
        Files::Replace(StoredFile(folder, seed), ToJson(stored).Compact() + "\n");
    }
    return true;
}

bool Check(BattleLab& lab, const std::filesystem::path& folder) {
    bool agreed = true;
    for (int seed = 0; seed < StoredBattles; ++seed) {
        const std::string difference =
            lab.Check(FromJson<StoredBattle>(Json::Parse(Files::Read(StoredFile(folder, seed)))));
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
    fmt::print("{:<32} {:3}% won  {:3}% timed out  {:3}% under a minute  {:3.0f} s  {:.1f} stars a win\n", title,
               100 * wins / count, 100 * timeOuts / count, 100 * shortOnes / count, seconds / count,
               static_cast<float>(stars) / std::max(wins, 1));
}

/// How autoplay fares with the starter deck, and with varied decks, at its opponent's level and above.
bool Balance(BattleLab& lab, int count) {
    LooseContent& content = lab.content;
    const auto variedArmy = [&](uint32_t level, int seed) {
        BattleParticipantData army = SampleArmy(content, level);
        army.battleDeck = VariedBattle(content, 4 * seed).playerData.battleDeck;
        return army;
    };
    for (const std::string fort : {"tutorial", "starter", "outpost", "camp", "bastion", "stronghold", "citadel"}) {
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

bool RunCommand(BattleLab& lab, std::span<const std::string> words) {
    const auto is = [&](std::string_view command, size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    if (is("soak", 2)) return Soak(lab, std::stoi(words[1]), std::stoi(words[2]));
    if (is("store", 1)) return Store(lab, words[1]);
    if (is("check", 1)) return Check(lab, words[1]);
    if (is("balance", 1)) return Balance(lab, std::stoi(words[1]));
    fmt::print(stderr, "usage: battle_lab soak FIRST_SEED COUNT | store FOLDER | check FOLDER | balance COUNT\n");
    return false;
}

}  // namespace
}  // namespace Vorlen::Testing

int main(int argc, char** argv) {
    Vorlen::Testing::BattleLab lab;
    const bool passed = Vorlen::Testing::RunCommand(lab, std::vector<std::string>(argv + 1, argv + argc));
    for (const auto& [text, count] : lab.unexpectedErrors) fmt::print("ERROR, {} times: {}\n", count, text);
    return passed && lab.unexpectedErrors.empty() ? 0 : 1;
}
