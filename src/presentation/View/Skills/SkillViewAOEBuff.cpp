/*
 * Marks the buff's area from the skill's first start to its first end. Show sizes and places the
 * marker and halts the unit, and Hide takes the marker away. Both handlers sit in one set of
 * subscriptions that Hide cancels, so later runs of the skill pass unnoticed.
 */
#include "core/Interfaces/ISkillAOEBuff.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

/// Marks the area of a buff while the skill runs, the first time only.
class SkillViewAOEBuff final : public SkillViewBase {
    Handle<SceneObject> areaRadiusVFX;  ///< Drawn one metre across.
    Handle<SceneObject> vfxRoot;
    bool triggerPresentationAnimation = false;

    Subscriptions untilFirstEnd;

    void Describe(Fields& fields) override {
        SkillViewBase::Describe(fields);
        fields.Add("areaRadiusVFX", areaRadiusVFX);
        fields.Required("vfxRoot", vfxRoot);
        fields.Add("triggerPresentationAnimation", triggerPresentationAnimation);
    }

    void OnCreate() override {
        auto* skill = FindSkill<ISkillAOEBuff>();
        if (!skill) return;
        untilFirstEnd += skill->OnStart.Add(this, &SkillViewAOEBuff::Show);
        untilFirstEnd += skill->OnEnd.Add(this, &SkillViewAOEBuff::Hide);
    }

    void Show() {
        // At scale 1 the marker has a radius of half a metre, so a radius of 10 needs a scale of
        // 20.
        if (areaRadiusVFX) areaRadiusVFX->SetLocalScale(Vector3(rangeIndicatorRadius * 2));
        vfxRoot->SetPosition(unitView->Position());
        vfxRoot->SetActive(true);
        // Hide leaves the unit stopped. It runs again at the next SetStopped(false), such as the
        // one that a move makes.
        unitView->SetStopped(true);
        if (triggerPresentationAnimation) unitView->SetShowPresentation(true);
    }

    void Hide() {
        if (triggerPresentationAnimation) unitView->SetShowPresentation(false);
        vfxRoot->SetActive(false);
        untilFirstEnd.Cancel();
    }
};

VORLEN_COMPONENT(SkillViewAOEBuff);

}  // namespace

}  // namespace Vorlen::Presentation
