#pragma once

#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"
#include "battle/DiscreteBattle/Units/UnitList.h"
#include "data/SharedData/Perk.h"

namespace Vorlen::Battle {

class BattleTracker;

/// A passive ability of a unit. It is ticked after each of its owner's turns.
class BasePerk : public Perk {
public:
    LinkToPerkTemplate linkToView;

    void Describe(Fields& fields) override;

    /// Runs when the unit is made, and again at every spawn.
    void Init(BattleTracker& tracker, UnitShell& unit);
    /// Inline down to a perk that needs no targets, as most perks are ticked at each of their owner's turns.
    void ProcessTick(int tickNumber) {
        if (!ticked) return;
        if (needsTargets) return Tick(tickNumber);
        ProcessTickWithFilteredTargets(tickNumber, noTargets);
    }

protected:
    BattleTracker& Tracker() const { return *battleTracker; }
    UnitShell& Owner() const { return *owner; }

    virtual void Init() {}
    /// A perk that does not ask for targets is spared the search, and gets none.
    virtual bool NeedsTargets() const { return false; }
    /// The targets are the living units that pass the rules on the perk's object. Left as it is, it does nothing, and
    /// the perk is not ticked again.
    virtual void ProcessTickWithFilteredTargets(int tickNumber, const UnitList& targets);
    /// How many targets there are, counted no further than `most`: for a perk that needs no more than their number.
    /// Inline, as a squad's perk counts at every tick.
    size_t CountTargets(size_t most) const {
        return rulesProcessor ? rulesProcessor->CountLivingUnits(*battleTracker, *owner, most) : CountLiving(most);
    }
    /// The first target that passes the test, or null: for a perk that needs no more than that one.
    UnitShell* FindTarget(const UnitTest& test) const;

    /// Ended before every `Init`, so that a reused unit is not listened to twice.
    Subscriptions thisLife;

    /// Fills a reference that content left empty from the perk's own object.
    template <class T>
    void FindIfUnset(Handle<T>& component) const {
        if (!component) component = GetComponent<T>();
    }

private:
    /// Searches the targets and hands them on.
    void Tick(int tickNumber);
    size_t CountLiving(size_t most) const;

    static const UnitList noTargets;

    /// Most perks only listen to their unit, and many units have one: ticking them all would cost more than it does.
    bool ticked = true;
    bool needsTargets = false;  ///< Asked at every `Init`, not at every tick.
    BattleTracker* battleTracker = nullptr;
    UnitShell* owner = nullptr;
    RulesProcessor* rulesProcessor = nullptr;
};

}  // namespace Vorlen::Battle
