#include "ui/Windows/BattleFlow/BattleResults.h"
#include "ui/Windows/Elements/AnimationTriggerBase.h"

namespace Vorlen::UI {

namespace {

/// Plays its animation when the results on its object raise that event.
template <auto ResultsEvent>
class AnimationOnResults final : public AnimationTriggerBase {
    void OnCreate() override {
        if (auto* results = GetComponent<BattleResults>())
            (results->*ResultsEvent).Add(this, [this] { PlayAnimation(); });
    }
};

using AnimationOnBattleWin = AnimationOnResults<&BattleResults::OnShowingVictory>;
using AnimationOnBattleDefeat = AnimationOnResults<&BattleResults::OnShowingDefeat>;

VORLEN_COMPONENT(AnimationOnBattleWin);
VORLEN_COMPONENT(AnimationOnBattleDefeat);

}  // namespace

}  // namespace Vorlen::UI
