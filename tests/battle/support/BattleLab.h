#pragma once

#include "battle/support/BattleSandbox.h"
#include "battle/support/BattleTrace.h"
#include "battle/support/LooseContent.h"
#include "engine/base/Serialisation.h"
#include "engine/scene/World.h"

namespace Vorlen::Testing {

/// A record with what its replay must give.
struct StoredBattle {
    static constexpr int TicksPerDigest = 100;

    std::vector<std::string> digests;
    BattleRecord record;

    static StoredBattle Of(const BattleTrace& trace);
    void Describe(Fields& fields);
};

/// A world of its own in which whole battles are played one after another, for programs and tests alike.
class BattleLab : public Object {
public:
    /// The length of each next frame, in seconds.
    using Frames = std::function<double()>;

    explicit BattleLab(const std::filesystem::path& contentFolder = LooseContent::OfThisBuild());

    /// Without `frames` the battle runs as it does without a screen, in one call.
    std::unique_ptr<BattleTrace> Play(const BattleStartData& data, const Frames& frames = {});
    /// The record goes through JSON first, as it does on its way to any viewer.
    std::unique_ptr<BattleTrace> Replay(const BattleRecord& record, const Frames& frames = {});
    /// Replays it, and says when it first differs from what is stored; empty when it does not.
    std::string Check(const StoredBattle& stored);

    void RunFrame(double seconds);

    /// Each error line but a unit's failed path, which sound content can cause, and how often it came.
    std::map<std::string, int> unexpectedErrors;

    ManualClock clock;
    LooseContent content;
    TestRoot root;
    World world;

private:
    template <class Start>
    std::unique_ptr<BattleTrace> Run(const Start& start, const Frames& frames);
};

}  // namespace Vorlen::Testing
