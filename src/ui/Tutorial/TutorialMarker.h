/*
 * Declares the two kinds of marker that the tutorial tracker finds by id. The tracker charges a
 * marker for a step, asks whether it is already charged and discharges it afterwards. The plain
 * kind ignores nearly all of this, while the tooltip kind keeps the charge as a step id with a
 * callback.
 */
#pragma once

#include "core/Interfaces/ITutorialMarker.h"
#include "ui/Helpers/ButtonDraggable.h"

namespace Vorlen::UI {

/// Lets the tutorial's steps find its object, point at it and press it.
class TutorialMarker : public Component, public ITutorialMarker {
public:
    void Describe(Fields& fields) override;

    std::string MarkerId() const override { return markerId; }
    // Not owned by the caller; it is the object this component sits on.
    SceneObject* GetSceneObject() const override { return &GetObject(); }
    bool IsDestroyed() const override { return !IsAlive(); }
    std::shared_ptr<const Sprite> GetSpriteForHighlightShape() const override { return spriteForHighlightShape; }
    void TapTransform() override;
    void RedirectEvent(PointerEventType eventType, const PointerEventData& eventData) override;
    void Charge(const std::string& stepId, std::function<void(ITutorialMarker&)>, bool showErrorIfNoTooltip) override;
    void Discharge() override {}
    // Never charged, so the tracker does not wait for a click on a plain marker.
    bool AlreadyChargedFor(const std::string&) const override { return false; }

protected:
    void OnCreate() override;

    // Read by the tooltip marker; the plain one merely loads it.
    bool simulateTapOnEscape = false;

private:
    ButtonDraggable* FindDraggable() const;

    std::string markerId;
    std::shared_ptr<const Sprite> spriteForHighlightShape;
    // Optional; without it the marker looks on its own object.
    Handle<ButtonDraggable> overrideButton;
};

/// A marker that shows a tooltip while it is charged, and reports a click on its control.
class TutorialMarkerWithTooltip final : public TutorialMarker {
public:
    void Describe(Fields& fields) override;

    void Charge(const std::string& stepId, std::function<void(ITutorialMarker&)> onClick, bool) override;
    void Discharge() override;
    // An empty optional equals no string, so an uncharged marker gives false for every id.
    bool AlreadyChargedFor(const std::string& stepId) const override { return chargedForStepId == stepId; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ReportClick();

    Handle<Button> clickInterruptor;
    Handle<SceneObject> tooltipPivot;

    // Set and cleared together with `onClickEvent`.
    std::optional<std::string> chargedForStepId;
    std::function<void(ITutorialMarker&)> onClickEvent;
};

}  // namespace Vorlen::UI
