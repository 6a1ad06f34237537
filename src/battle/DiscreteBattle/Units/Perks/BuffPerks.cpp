#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/FloatUtil.h"

namespace Vorlen::Battle {

// The perks that keep one buff on their owner in step with something. Only content names them.
//
// What they remember of that buff outlasts their unit's life. Recorded battles depend on that.
namespace {

/// A buff by how many units pass the rules: one, two, or three and more.
class BuffFromOthers final : public BasePerk {
    std::array<BuffWrapper, 3> buffParams;
    std::optional<int> lastEffectId;
    size_t lastEffectNumber = 0;

    void Describe(Fields& fields) override {
        BasePerk::Describe(fields);
        fields.Add("buffParams1", buffParams[0]);
        fields.Add("buffParams2", buffParams[1]);
        fields.Add("buffParams3", buffParams[2]);
    }

    void ProcessTickWithFilteredTargets(int, const UnitList&) override {
        const size_t number = CountTargets(buffParams.size());
        if (number == lastEffectNumber) return;
        lastEffectNumber = number;
        if (lastEffectId) Owner().RemoveBuffById(*lastEffectId);
        lastEffectId.reset();
        if (number > 0) lastEffectId = Owner().AddBuff(buffParams[number - 1].GetBuff());
    }
};

/// A buff that grows as health is lost. Only damage renews it, not healing.
class BuffOnHealthLoss final : public BasePerk {
    BuffWrapper maxBuffWrapper;
    float healthThresholdFraction = 0;  ///< The buff is whole at and below this share of health.
    std::optional<int> lastEffectId;
    std::optional<float> lastBuffHealth;

    void Describe(Fields& fields) override {
        BasePerk::Describe(fields);
        fields.Add("maxBuffWrapper", maxBuffWrapper);
        fields.Add("healthThresholdFraction", healthThresholdFraction);
    }

    void Init() override {
        thisLife += Owner().OnDamaged.Add(this, &BuffOnHealthLoss::Renew);
        thisLife += Owner().OnDeath.Add(this, [this] { thisLife.Cancel(); });
    }

    void Renew() {
        const float health =
            Clamp(static_cast<float>(Owner().HealthPercent().Value()) * 0.01f, healthThresholdFraction, 1.0f);
        if (lastEffectId) {
            if (lastBuffHealth && FloatUtil::ApproximatelyEquals(*lastBuffHealth, health)) return;
            lastBuffHealth = health;
            Owner().RemoveBuffById(*lastEffectId);
        }
        const float strength = FloatUtil::Remap(health, healthThresholdFraction, 1, 1, 0);
        lastEffectId = Owner().AddBuff(maxBuffWrapper.GetPartialBuff(strength));
    }
};

VORLEN_COMPONENT(BuffFromOthers);
VORLEN_COMPONENT(BuffOnHealthLoss);

}  // namespace

}  // namespace Vorlen::Battle
