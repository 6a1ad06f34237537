/*
 * Lets a unit hold several alternative skills and use whichever one its current effects allow.
 * Init gathers the requirement components and passes each child to CompositeSkill; after that
 * Choose and FinalTargetValidation both go through ActiveChild, so targets are validated by the
 * same rule that picks the skill.
 */
#include "battle/DiscreteBattle/Units/Skills/CompositeSkill.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

namespace {

/// One child of a hub, on the hub's object.
class SkillWithRequirement : public Component {
public:
    CompositeSkill::Child child;
    int defaultPriority = 0;  ///< The lowest is asked first.

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        child.Describe(fields);
        fields.Add("defaultPriority", defaultPriority);
    }

    virtual bool CanUseSkill(const UnitShell& owner) const = 0;
};

/// A child for a unit that is under all of the listed effects.
class SkillWithEffectRequirement final : public SkillWithRequirement {
    std::vector<EffectOverTimeType> requiredEffects;

    void Describe(Fields& fields) override {
        SkillWithRequirement::Describe(fields);
        fields.Add("requiredEffects", requiredEffects);
    }

    bool CanUseSkill(const UnitShell& owner) const override {
        // An empty list passes for any unit, so such a child works as a fallback and hides those
        // sorted after it.
        return std::ranges::all_of(requiredEffects, [&](EffectOverTimeType type) { return owner.HasEffect(type); });
    }
};

/// Uses the first of its children whose requirement holds.
class SkillsWithRequirementsHub final : public CompositeSkill {
    std::vector<SkillWithRequirement*> skills;

    void Init(BattleTracker& tracker, UnitShell& unit) override {
        // Gathered and sorted once; a later Init reuses the list but still initialises each child
        // again.
        if (skills.empty()) {
            skills = GetComponents<SkillWithRequirement>();
            // Stable, so equal priorities keep the order of GetComponents: 2, 0, 2 are asked as
            // second, first, third.
            std::ranges::stable_sort(skills, {}, &SkillWithRequirement::defaultPriority);
        }
        CompositeSkill::Init(tracker, unit);
        for (SkillWithRequirement* entry : skills) InitChild(entry->child);
    }

    void FinalTargetValidation(UnitShell& skillUser, UnitList& candidates) override {
        // With no child active the candidates stay as they are.
        if (const Child* child = ActiveChild()) child->SkillInstance->FinalTargetValidation(skillUser, candidates);
    }

    const Child* Choose(UnitShell&) override { return ActiveChild(); }

    // Nothing is remembered between calls, so an effect gained or lost in between can change the
    // answer.
    const Child* ActiveChild() const {
        for (const SkillWithRequirement* entry : skills) {
            if (entry->CanUseSkill(Owner())) return &entry->child;
        }
        return nullptr;
    }
};

VORLEN_COMPONENT(SkillWithEffectRequirement);
VORLEN_COMPONENT(SkillsWithRequirementsHub);

}  // namespace

}  // namespace Vorlen::Battle
