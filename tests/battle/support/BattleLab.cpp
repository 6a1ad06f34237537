/*
 * Plays whole battles in one lasting world and hands back their traces. The constructor installs
 * the content and configuration once; Play and Replay then both go through Run, which builds a
 * sandbox, runs frames until the battle stops and takes the sandbox down. Check replays a stored
 * record and compares the digests of the two runs.
 */
#include "battle/support/BattleLab.h"

#include "data/ConfigManager/ConfigManager.h"

namespace Vorlen::Testing {

StoredBattle StoredBattle::Of(const BattleTrace& trace) {
    StoredBattle stored{.record = trace.total.battleRecord};
    // A last, partial stretch gets a digest too: 250 ticks give digests through 100, 200 and 300.
    for (int tick = 0; tick < trace.TickCount(); tick += TicksPerDigest) {
        stored.digests.push_back(trace.DigestThrough(tick + TicksPerDigest));
    }
    return stored;
}

void StoredBattle::Describe(Fields& fields) {
    fields.Add("digests", digests);
    fields.Add("record", record);
}

BattleLab::BattleLab(const std::filesystem::path& contentFolder) : content(contentFolder) {
    Log::SetConsoleLevel(std::nullopt);
    Log::OnLine().Add(this, [this](const LogLine& line) {
        if (line.level >= LogLevel::Assertion) ++unexpectedErrors[line.text];
    });
    auto& config = *SceneObject::Create("Config")->AddComponent<ConfigManager>();
    config.Init(content);
    root.Install<IBundlesManager>(content);
    root.Install<IConfigManager>(config);
}

template <class Start>
std::unique_ptr<BattleTrace> BattleLab::Run(const Start& start, const Frames& frames) {
    constexpr double LastFrame = 0.05;  // Brings the tick of the time limit.
    root.headless = !frames;
    std::unique_ptr<BattleTrace> trace;
    {
        BattleSandbox battle(root);
        // Made before Start, because a headless battle can be played up to its last tick inside
        // that call.
        trace = std::make_unique<BattleTrace>(battle.tracker);
        battle.Start(start);
        while (battle.IsPlaying()) RunFrame(frames ? frames() : LastFrame);
    }
    RunFrame(LastFrame);
    return trace;
}

std::unique_ptr<BattleTrace> BattleLab::Play(const BattleStartData& data, const Frames& frames) {
    return Run(data, frames);
}

std::unique_ptr<BattleTrace> BattleLab::Replay(const BattleRecord& record, const Frames& frames) {
    return Run(FromJson<BattleRecord>(Json::Parse(ToJson(record).Compact())), frames);
}

std::string BattleLab::Check(const StoredBattle& stored) {
    const std::vector<std::string> digests = StoredBattle::Of(*Replay(stored.record)).digests;
    if (digests == stored.digests) return "";
    // Counts the equal digests at the front, stopping at the end of the shorter list. With three
    // alike, the difference lies within the 100 ticks after tick 300.
    const auto alike = std::ranges::mismatch(digests, stored.digests).in1 - digests.begin();
    return Format("differs within the {0} ticks after tick {1}", StoredBattle::TicksPerDigest,
                  alike * StoredBattle::TicksPerDigest);
}

void BattleLab::RunFrame(double seconds) {
    clock.Advance(seconds);
    world.RunFrame();
}

}  // namespace Vorlen::Testing
