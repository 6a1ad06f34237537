/*
 * Shows a rating's attack, defense and league in one tooltip that all callers share. `Show` moves
 * it under the caller's parent, fills it and starts a routine that brings it in, waits, and takes
 * it out again. `Play` lets only one such routine run at a time, so a new `Show` or a `Hide`
 * replaces what is under way.
 */
#include "ui/Windows/Rating/PvpRatingTooltip.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "ui/Helpers/Tween.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(PvpRatingTooltip);

PvpRatingTooltip& PvpRatingTooltip::Instance() {
    static Handle<PvpRatingTooltip> instance;
    // The clone is made at the first use, and again whenever the handle turns out to be empty.
    if (!instance) {
        instance = Resources::Load<Template>("UI/PvpRatingTooltip")->Root().Clone()->GetComponent<PvpRatingTooltip>();
    }
    return *instance;
}

void PvpRatingTooltip::Show(const PvpRating& rating, SceneObject& parent, SceneObject& origin,
                            const SceneObject* target) {
    // Returns before `Instance`, so a call for an inactive parent neither creates the tooltip nor
    // takes it away from where it is showing.
    if (!parent.ActiveInHierarchy()) return;
    PvpRatingTooltip& tooltip = Instance();
    tooltip.GetObject().SetParent(&parent, Keep::LocalPose);
    // The last sibling is drawn on top of the others.
    tooltip.GetObject().SetAsLastSibling();
    tooltip.SetUp(rating);
    tooltip.currentOriginPoint = &origin;
    tooltip.lastOriginPoint = origin.Position();
    // Has to come before the routine, because `Move` starts from wherever the object is at that
    // time.
    tooltip.GetObject().SetPosition(origin.Position());
    tooltip.Play(tooltip.ShowForAWhile((target ? *target : origin).Position()));
}

void PvpRatingTooltip::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("attackRating", attackRating);
    fields.Required("defenseRating", defenseRating);
    fields.Required("leagueInfo", leagueInfo);
    fields.Required("positionCurve", positionCurve);
    fields.Required("hideScaleCurve", hideScaleCurve);
    fields.Required("showScaleCurve", showScaleCurve);
    fields.Add("tooltipFadeTime", tooltipFadeTime);
    fields.Add("tooltipShowDuration", tooltipShowDuration);
    fields.Add("hideTooltipOnScrollThreshold", hideTooltipOnScrollThreshold);
    fields.Required("canvasGroup", canvasGroup);
}

void PvpRatingTooltip::Hide() {
    // `Leave` begins at full opacity, so without this check a hidden tooltip would flash up before
    // it faded.
    if (showing) Play(Leave());
}

void PvpRatingTooltip::OnEnable() {
    // If the object was disabled in the middle of a routine, `Leave` may not have cleared the
    // flag, so each enabling starts from the hidden state.
    showing = false;
    SetAlpha(0);
}

void PvpRatingTooltip::SetUp(const PvpRating& rating) {
    attackRating->SetText(std::to_string(rating.attack));
    defenseRating->SetText(std::to_string(rating.defense));
    leagueInfo->SetUp(rating);
    SetAlpha(0);
}

/// While it can't be seen, it leaves touches to what is below it.
void PvpRatingTooltip::SetAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
    canvasGroup->SetBlocksRaycasts(alpha > 0);
}

void PvpRatingTooltip::Play(Routine routine) {
    // Two routines at once would both write the opacity, position and scale in every frame.
    showingRoutine.Stop();
    showingRoutine = StartRoutine(std::move(routine));
}

Routine PvpRatingTooltip::ShowForAWhile(Vector3 targetPoint) {
    showing = true;
    co_await Move(true, targetPoint);

    // Measured after the tooltip has moved in, so only scrolling from here on counts.
    const float originY = currentOriginPoint ? currentOriginPoint->Position().y : 0;
    for (double elapsed = 0; elapsed < tooltipShowDuration && currentOriginPoint; elapsed += Time::Delta()) {
        // Only the height is compared, in either direction: with a threshold of 20, an origin that
        // goes from 300 to 325 ends the wait early. The loop also ends when the origin is gone or
        // the time is up.
        if (std::abs(currentOriginPoint->Position().y - originY) > hideTooltipOnScrollThreshold) break;
        co_await NextFrame();
    }
    co_await Leave();
}

Routine PvpRatingTooltip::Leave() {
    // Uses the position saved by `Show`, as the origin itself may no longer exist.
    co_await Move(false, lastOriginPoint);
    showing = false;
}

// The start is captured when the tween is made, so the path stays fixed while the object moves. At
// a share of 0.25 the opacity is 0.25 on the way in and 0.75 on the way out; position and scale
// follow their own curves.
Routine PvpRatingTooltip::Move(bool show, Vector3 targetPoint) {
    return Tween(tooltipFadeTime, [this, show, targetPoint, start = GetObject().Position()](float share) {
        SetAlpha(show ? share : 1 - share);
        GetObject().SetPosition(Lerp(start, targetPoint, positionCurve.Evaluate(share)));
        GetObject().SetLocalScale(Vector3((show ? showScaleCurve : hideScaleCurve).Evaluate(share)));
    });
}

}  // namespace Vorlen::UI
