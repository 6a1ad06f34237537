#pragma once

#include "engine/base/Curve.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Events/PointerEvents.h"
#include "ui/Windows/Rating/LeagueInfo.h"

namespace Vorlen::UI {

/// The attack and defence ratings and the league, which spring out of a rating that was tapped. All ratings share one.
class PvpRatingTooltip final : public ElementBase, public IPressHandler {
public:
    /// Made on first use, and again once the window that held it is gone.
    static PvpRatingTooltip& Instance();
    /// It moves from the origin to the target, if there is one.
    static void Show(const PvpRating& rating, SceneObject& parent, SceneObject& origin, const SceneObject* target);

    void Describe(Fields& fields) override;

    void Hide();

    void OnPointerDown(const PointerEventData&) override { Hide(); }
    void OnPointerUp(const PointerEventData&) override {}

private:
    void OnEnable() override;
    /// Its routine ends with it, so a window that is closed under it leaves it hidden.
    void OnDisable() override { showing = false; }

    void SetUp(const PvpRating& rating);
    void SetAlpha(float alpha);
    void Play(Routine routine);
    Routine ShowForAWhile(Vector3 targetPoint);
    Routine Leave();
    Routine Move(bool show, Vector3 targetPoint);

    Handle<Text> attackRating;
    Handle<Text> defenseRating;
    Handle<LeagueInfo> leagueInfo;
    Curve positionCurve;
    Curve hideScaleCurve;
    Curve showScaleCurve;
    float tooltipFadeTime = 0.25f;
    float tooltipShowDuration = 2;
    float hideTooltipOnScrollThreshold = 1;  ///< In pixels.
    Handle<CanvasGroup> canvasGroup;

    bool showing = false;
    RoutineHandle showingRoutine;
    Vector3 lastOriginPoint{0};
    Handle<SceneObject> currentOriginPoint;
};

}  // namespace Vorlen::UI
