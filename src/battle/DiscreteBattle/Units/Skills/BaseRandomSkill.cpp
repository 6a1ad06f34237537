/*
 * Picks one child skill for each use by weighted chance: `Init` adds up the weights and sets up
 * every child, and `Choose` turns a roll against that total into an entry.
 */
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/Skills/CompositeSkill.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

namespace {

/// Rolls one of its children, by weight, for each use.
class BaseRandomSkill final : public CompositeSkill {
    struct WeightedSkill : Child {
        int weight = 0;

        void Describe(Fields& fields) {
            Child::Describe(fields);
            fields.Add("weight", weight);
        }
    };

    std::vector<WeightedSkill> possibleSkills;
    int totalWeight = 0;

    void Describe(Fields& fields) override {
        CompositeSkill::Describe(fields);
        fields.Add("possibleSkills", possibleSkills);
    }

    void OnCreate() override { RequireRangeRule(); }

    void Init(BattleTracker& tracker, UnitShell& unit) override {
        CompositeSkill::Init(tracker, unit);
        // Starts over so that a repeated `Init` does not count the weights twice.
        totalWeight = 0;
        for (WeightedSkill& entry : possibleSkills) {
            totalWeight += entry.weight;
            InitChild(entry);
        }
    }

    void FinalTargetValidation(UnitShell& skillUser, UnitList& candidates) override {
        KeepAttackable(skillUser, candidates);
    }

    const Child* Choose(UnitShell& target) override {
        int roll = Randomizer::Roll(target.Cell(), Randomizer::EventType::StrayHit, 0, totalWeight, 0);
        for (const WeightedSkill& entry : possibleSkills) {
            // With weights 3 and 2, a roll of 3 is not below 3, drops to 0 and takes the second
            // entry.
            if (roll < entry.weight) return &entry;
            roll -= entry.weight;
        }
        // Reached when the list is empty or the roll is not below the sum of the weights.
        return nullptr;
    }
};

VORLEN_COMPONENT(BaseRandomSkill);

}  // namespace

}  // namespace Vorlen::Battle
